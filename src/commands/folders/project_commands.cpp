/*
 * Lists, removes, edits and reveals the saved app folders. The commands with arguments read them
 * first and return work that captures copies, so nothing depends on the argument object later.
 * Changes go through a StateEdit and are kept by its save call, which comes after the checks that
 * can refuse the command.
 */
#include <algorithm>

#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/folders/project_reveal.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "commands/workspace_sync.hpp"
#include "registry/project_registry.hpp"
#include "state/project_view.hpp"
#include "state/state_json.hpp"
#include "util/list_edits.hpp"

namespace fq::commands {

using nlohmann::ordered_json;
using platform::Caller;

ordered_json projects_list(AppState& state, const Caller&) {
  // The sync runs before the lock is taken, so the list is read from the state as the sync left
  // it.
  sync_workspace(state);
  ordered_json list = ordered_json::array();
  const auto saved = lock_state(state);
  for (const state::Project& project : saved->projects) {
    list.push_back(state::write_project_view(state::project_view(project)));
  }
  return list;
}

CommandWork project_remove(const Args& args) {
  const std::string id = args.text("id");
  return [=](AppState& state, const Caller&) -> ordered_json {
    StateEdit edit(state);
    // The paths must be collected before remove_by_id, since the entries that hold them are gone
    // afterwards and the registry update needs them.
    std::vector<std::string> removed_paths;
    for (const state::Project& project : edit->projects) {
      if (project.id == id) removed_paths.push_back(project.path);
    }
    util::remove_by_id(edit->projects, id);
    // Marks of one store side of the folder ("project:<id>:ios") stay, as the tool keeps them.
    const std::string key = "project:" + id;
    state::Overrides& overrides = edit->overrides;
    std::erase_if(overrides.links, [&](const state::Link& link) { return link.project == id; });
    util::remove_string(overrides.ignored, key);
    std::erase_if(overrides.app_studio,
                  [&](const state::AppStudio& entry) { return entry.key == key; });
    // Saving comes before the cache and registry steps: if it throws, neither of them has been
    // touched. An id that matches no folder is not an error; the steps still run, with no removed
    // paths.
    edit.save();
    // Reads of a folder no longer listed are only clutter; their removal may fail quietly.
    [[maybe_unused]] const auto ignored = cache::purge_project_reads(state.reads_cache, id);
    registry::update_project_registry(state.registry_path, edit->projects, removed_paths);
    return nullptr;
  };
}

CommandWork project_set_accounts(const Args& args) {
  const std::string id = args.text("id");
  const auto play = args.optional_text("play");
  const auto apple = args.optional_text("apple");
  return [=](AppState& state, const Caller&) {
    using state::AccountKind;
    StateEdit edit(state);
    // Both accounts are checked before the project is changed, so a bad Apple account cannot leave
    // a new Play account behind.
    if (play && !state::has_account_of_kind(*edit, *play, AccountKind::play)) {
      throw command_error("not a Google Play account");
    }
    if (apple && !state::has_account_of_kind(*edit, *apple, AccountKind::apple)) {
      throw command_error("not an App Store Connect account");
    }
    state::Project* project = util::find_by_id(edit->projects, id);
    if (!project) throw command_error("unknown project");
    // Both fields are overwritten, so an argument left out clears that account instead of keeping
    // the old one.
    project->play_account = play;
    project->apple_account = apple;
    edit.save();
    return state::record_json(*project);
  };
}

// Without "rel" the folder itself is the target, and without "open" the target is only shown in
// the file manager.
CommandWork project_reveal(const Args& args) {
  const std::string project_id = args.text("projectId");
  const auto rel = args.optional_text("rel");
  const bool open = args.optional_boolean("open").value_or(false);
  return [=](AppState& state, const Caller&) -> ordered_json {
    reveal_in_project(state, project_id, rel, open);
    return nullptr;
  };
}

}  // namespace fq::commands
