/*
 * Checks a folder and adds it to the saved list of app folders. A caller first resolves the path
 * with canonical_folder, then refuses misleading names with require_readable_folder, tests for a
 * configuration file where it needs one, and at last calls add_project_folder. That last step
 * checks for duplicates twice, before and after the slow question to the tool, and updates the
 * registry after the state is saved.
 */
#include "commands/folders/app_folder_add.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "registry/project_registry.hpp"
#include "util/json_member.hpp"
#include "util/random.hpp"
#include "util/time_text.hpp"
#include "util/utf8.hpp"

namespace fq::commands {
namespace {

constexpr std::array<const char*, 3> kConfigNames = {"ferroquill.config.ts", "ferroquill.config.js",
                                                     "ferroquill.config.json"};

// Compares the texts as they are: "/a/b" and "/a/b/" count as two folders, which is why callers
// resolve the path first.
bool is_listed(const state::SavedState& saved, const std::string& path) {
  return std::any_of(saved.projects.begin(), saved.projects.end(),
                     [&](const state::Project& project) { return project.path == path; });
}

CommandError already_listed() {
  return command_error("this folder is already in the list");
}

bool reads_as_itself(std::string_view text) {
  return util::is_valid_utf8(text) && !util::has_control_character(text) &&
         !util::has_direction_or_hidden_character(text);
}

// The name is a label, so an answer without a text "name" does not stop the add; the project is
// then listed as "?".
std::string inspected_name(const nlohmann::json& answer) {
  const std::string* name = util::text_member(answer, "name");
  return name ? *name : "?";
}

}  // namespace

std::optional<std::filesystem::path> canonical_folder(const std::filesystem::path& folder) {
  std::error_code error;
  // The overload with an error code reports a missing or unreachable folder without throwing.
  auto canonical = std::filesystem::canonical(folder, error);
  if (error) return std::nullopt;
  return canonical;
}

void require_readable_folder(const std::filesystem::path& resolved, const std::string& given) {
  // native() gives the path's bytes without conversion, so bytes that are not UTF-8 are still
  // there to be found.
  const std::string& path = resolved.native();
  if (reads_as_itself(path)) return;
  // Bytes that are not UTF-8 would be kept as replacement characters: another folder's name.
  const std::string_view holds =
      util::is_valid_utf8(path)
          ? "a line break, a control or direction character or an invisible one"
          : "bytes that are not text";
  throw command_error((reads_as_itself(given) ? given : "The chosen folder") +
                      " leads to a folder whose path holds " + std::string(holds) +
                      ", so it would read as another. Rename that folder to add it.");
}

bool has_config_file(const std::filesystem::path& folder) {
  return std::any_of(kConfigNames.begin(), kConfigNames.end(), [&](const char* name) {
    // With the error code, a missing or unreachable file counts as not there and the next name is
    // tried.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / name, error);
  });
}

state::Project add_project_folder(const std::string& folder, AppState& state) {
  // This early check spares the tool call for a folder that is already listed. The lock is a
  // temporary of this statement and is not held during the call below.
  if (is_listed(*lock_state(state), folder)) throw already_listed();
  const nlohmann::json answer =
      state.tool_call("project.inspect", {{"project", folder}}, std::nullopt);

  state::Project project{.id = util::random_hex_id(),
                         .path = folder,
                         .name = inspected_name(answer),
                         .play_account = std::nullopt,
                         .apple_account = std::nullopt,
                         .added = util::utc_now_text()};
  StateEdit edit(state);
  // The lock was let go while the tool answered: two adds of one folder (two links arriving
  // together) must not both get in.
  if (is_listed(*edit, folder)) throw already_listed();
  edit->projects.push_back(project);
  // Saving comes before the registry, so a save that throws leaves the registry without a folder
  // the state does not have.
  edit.save();
  registry::update_project_registry(state.registry_path, edit->projects, {});
  return project;
}

}  // namespace fq::commands
