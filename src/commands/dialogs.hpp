#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "platform/caller.hpp"
#include "platform/shell.hpp"

namespace fq::commands {

// Every native dialog of the program. Each *_blocking task blocks its thread until the user
// answers and runs on the runtime's blocking pool, never on the main thread; the command awaits
// it through run_dialog or ask_confirm. The parent is the label of the calling window.
using Parent = std::optional<std::string>;

std::optional<std::filesystem::path> pick_image_blocking(platform::Shell& shell,
                                                         const Parent& parent,
                                                         const std::filesystem::path& folder);
std::optional<std::filesystem::path> pick_price_sheet_blocking(platform::Shell& shell,
                                                               const Parent& parent,
                                                               const std::filesystem::path& folder);
std::optional<std::filesystem::path> pick_studio_logo_blocking(platform::Shell& shell,
                                                               const Parent& parent);
std::optional<std::filesystem::path> pick_file_blocking(platform::Shell& shell,
                                                        const Parent& parent,
                                                        const std::string& title,
                                                        const platform::FileFilter& filter);
std::optional<std::filesystem::path> pick_folder_blocking(platform::Shell& shell,
                                                          const Parent& parent,
                                                          const std::string& title);
// A save dialog titled "Export" offering one filter named after the kind.
std::optional<std::filesystem::path> pick_export_path_blocking(
    platform::Shell& shell, const Parent& parent, const std::string& file_name,
    const std::string& kind, const std::optional<std::filesystem::path>& folder);
bool confirm_dialog_blocking(platform::Shell& shell, const std::string& title,
                             const std::string& message, const std::string& ok_label,
                             const Parent& parent);
bool confirm_state_reset_blocking(platform::Shell& shell, const Parent& parent);
bool confirm_app_reset_blocking(platform::Shell& shell, const Parent& parent);

// Starts the dialog task on the blocking pool and awaits its answer. A task that fails (the
// runtime did not run it to its end, or the shell could not show the dialog) becomes a
// CommandError with its text.
template <class Dialog>
auto run_dialog(AppState& state, Dialog dialog) -> std::invoke_result_t<Dialog> {
  auto answer = state.runtime.spawn_blocking(std::move(dialog));
  try {
    return answer.get();
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw command_error_from(error);
  }
}

// A warning with the caller's OK label and "Cancel": true only for the OK button.
bool ask_confirm(AppState& state, const std::string& title, const std::string& message,
                 const std::string& ok_label, const platform::Caller& parent);

}  // namespace fq::commands
