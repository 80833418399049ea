/*
 * Runs the file dialogs of an app folder and answers the chosen path. Both commands differ only in
 * the dialog, the accepted extensions and the refusal text, which they hand to one shared routine.
 * That routine finds the folder from the project id, runs the dialog through run_dialog and tests
 * the name that comes back. The command table at the end ties the command names to these
 * functions.
 */
#include "sidecar/file_pickers.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/guard.hpp"
#include "util/ascii.hpp"
#include "util/paths.hpp"
#include "workspace/project_lookup.hpp"

namespace fq::sidecar {
namespace {

using commands::AppState;
using commands::Args;
using nlohmann::ordered_json;
using platform::Caller;

using PickBlocking = std::optional<std::filesystem::path> (*)(platform::Shell&,
                                                              const commands::Parent&,
                                                              const std::filesystem::path&);

ordered_json pick_in_project(AppState& state, const Caller& caller, const Args& args,
                             PickBlocking pick, std::initializer_list<std::string_view> accepted,
                             const char* refusal) {
  const std::string project_id = args.text("projectId");
  commands::ensure_main_page(caller);
  const std::filesystem::path folder = workspace::project_path(state, project_id);
  platform::Shell& shell = *state.shell;
  // The parent label, the folder and the dialog function are copied into the closure; the shell is
  // held by reference and must live until the dialog has ended.
  const auto chosen = commands::run_dialog(state, [&shell, parent = caller.label(), folder, pick] {
    return pick(shell, parent, folder);
  });
  // A dialog closed without a choice answers JSON null, which is no error; a wrong extension
  // throws.
  if (!chosen) return nullptr;
  if (!has_extension(chosen->filename().native(), accepted)) {
    throw commands::command_error(refusal);
  }
  return *util::path_to_text(*chosen);
}

ordered_json image_pick(AppState& state, const Caller& caller, const Args& args) {
  return pick_in_project(state, caller, args, commands::pick_image_blocking, {"png", "jpg", "jpeg"},
                         "pick a .png or .jpg file");
}

ordered_json price_sheet_pick(AppState& state, const Caller& caller, const Args& args) {
  return pick_in_project(state, caller, args, commands::pick_price_sheet_blocking, {"csv"},
                         "a price sheet is a .csv file");
}

constexpr commands::CommandSpec kFilePickerCommands[] = {
    {"image_pick", commands::CommandKind::async, image_pick},
    {"price_sheet_pick", commands::CommandKind::async, price_sheet_pick},
};

}  // namespace

bool has_extension(std::string_view file_name, std::initializer_list<std::string_view> accepted) {
  const std::size_t dot = file_name.rfind('.');
  // "shot.old.PNG" gives "PNG" and matches "png". "photo." gives an empty extension, which matches
  // none of the lists used above.
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view extension = file_name.substr(dot + 1);
  return std::any_of(accepted.begin(), accepted.end(), [&](std::string_view wanted) {
    return util::equals_ignoring_ascii_case(extension, wanted);
  });
}

void add_file_picker_commands(commands::CommandTable& table) {
  table.add(kFilePickerCommands);
}

}  // namespace fq::sidecar
