/*
 * Runs the commands that ask the user for a file inside an app folder and answer its path as text.
 * Both commands share pick_in_project, which reads the project id at once and returns the work to
 * run later: look up the folder, show the dialog, check the extension. A cancelled dialog answers
 * null, while a file of another kind is refused with the command's own message.
 */
#include "commands/folders/file_pickers.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/folders/project_lookup.hpp"
#include "util/ascii.hpp"
#include "util/paths.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;
using platform::Caller;

using PickBlocking = std::optional<std::filesystem::path> (*)(platform::Shell&, const Parent&,
                                                              const std::filesystem::path&);

constexpr std::string_view kImageKinds[] = {"png", "jpg", "jpeg"};
constexpr std::string_view kPriceSheetKinds[] = {"csv"};

// The returned work copies the span and the message pointer, not what they point to, so callers
// must pass data that lives as long as the program, as the two constant arrays and string literals
// do.
CommandWork pick_in_project(const Args& args, PickBlocking pick,
                            std::span<const std::string_view> accepted, const char* refusal) {
  const std::string project_id = args.text("projectId");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    const std::filesystem::path folder = project_path(state, project_id);
    platform::Shell& shell = *state.shell;
    const auto chosen = run_dialog(state, [&shell, parent = caller.label(), folder, pick] {
      return pick(shell, parent, folder);
    });
    if (!chosen) return nullptr;
    // The chosen name is checked again here, whatever the dialog itself let through.
    if (!has_extension(chosen->filename().native(), accepted)) throw command_error(refusal);
    return *util::path_to_text(*chosen);
  };
}

}  // namespace

CommandWork image_pick(const Args& args) {
  return pick_in_project(args, pick_image_blocking, kImageKinds, "pick a .png or .jpg file");
}

CommandWork price_sheet_pick(const Args& args) {
  return pick_in_project(args, pick_price_sheet_blocking, kPriceSheetKinds,
                         "a price sheet is a .csv file");
}

bool has_extension(std::string_view file_name, std::span<const std::string_view> accepted) {
  const std::size_t dot = file_name.rfind('.');
  // ".csv" has its only dot at 0 and so no extension, while "a.b.CSV" is cut at its last dot and
  // matches "csv".
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view extension = file_name.substr(dot + 1);
  return std::any_of(accepted.begin(), accepted.end(), [&](std::string_view wanted) {
    return util::equals_ignoring_ascii_case(extension, wanted);
  });
}

}  // namespace fq::commands
