/*
 * Answers the main window's commands that list app folders, drop one from the list, tie one to
 * store accounts or show one in the file manager. Each handler passes the main-page check before
 * it touches state. The two that change records hold the saved-state lock from the first lookup
 * through the save, so no other holder of that lock sees a half-made edit. Listing first pulls in
 * what the shared files hold, and removal ends by writing the registry, so both sides agree on
 * which folders exist.
 */
#include "workspace/project_commands.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "commands/list_edits.hpp"
#include "registry/project_registry.hpp"
#include "workspace/project_reveal.hpp"
#include "workspace/project_view.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/save_state.hpp"
#include "workspace/save_state_or_fail.hpp"
#include "workspace/state_json.hpp"
#include "workspace/sync_workspace.hpp"

namespace fq::workspace {
namespace {

using commands::AppState;
using commands::Args;
using nlohmann::ordered_json;
using platform::Caller;

ordered_json projects_list(AppState& state, const Caller& caller, const Args&) {
  commands::ensure_main_page(caller);
  // Takes the saved-state lock itself, so it has to return before the lock below is taken. A
  // failed save in there throws, and then no list is answered.
  sync_workspace(state);
  ordered_json list = ordered_json::array();
  const auto saved = commands::lock_state(state);
  for (const Project& project : saved->projects) {
    list.push_back(write_project_view(project_view(project)));
  }
  return list;
}

ordered_json project_remove(AppState& state, const Caller& caller, const Args& args) {
  const std::string id = args.text("id");
  commands::ensure_main_page(caller);

  auto saved = commands::lock_state(state);
  // The registry is told of removed folders by path, so the paths are collected before
  // remove_by_id drops the records that hold them.
  std::vector<std::string> removed_paths;
  for (const Project& project : saved->projects) {
    if (project.id == id) removed_paths.push_back(project.path);
  }
  commands::remove_by_id(saved->projects, id);
  // Marks of one store side of the folder ("project:<id>:ios") stay, as the tool keeps them.
  const std::string key = "project:" + id;
  Overrides& overrides = saved->overrides;
  std::erase_if(overrides.links, [&](const Link& link) { return link.project == id; });
  commands::remove_string(overrides.ignored, key);
  std::erase_if(overrides.app_studio, [&](const AppStudio& entry) { return entry.key == key; });
  // Reads of a folder no longer listed are only clutter; their removal may fail quietly.
  [[maybe_unused]] const auto ignored = purge_project_reads(state.reads_cache, id);
  // Saved before the registry is touched: when this throws, the registry still lists the folder.
  save_state_or_fail(state, *saved);
  registry::update_project_registry(state.registry_path, saved->projects, removed_paths);
  return nullptr;
}

// Replaces both links on each call. An empty optional clears its link, so a caller that changes
// only one store must send the other store's current account along.
ordered_json project_set_accounts(AppState& state, const Caller& caller, const Args& args) {
  const std::string id = args.text("id");
  const auto play = args.optional_text("play");
  const auto apple = args.optional_text("apple");
  commands::ensure_main_page(caller);

  auto saved = commands::lock_state(state);
  // The kind has to match as well as the id: an Apple account's id given as "play" is refused.
  // These checks and the project lookup all come before the first assignment, so a refused call
  // changes nothing.
  if (play && !has_account_of_kind(*saved, *play, AccountKind::play)) {
    throw commands::command_error("not a Google Play account");
  }
  if (apple && !has_account_of_kind(*saved, *apple, AccountKind::apple)) {
    throw commands::command_error("not an App Store Connect account");
  }
  // Points into the saved list, so it is good only while the lock is held and no project is added
  // or removed.
  Project* project = commands::find_by_id(saved->projects, id);
  if (!project) throw commands::command_error("unknown project");
  project->play_account = play;
  project->apple_account = apple;
  // The change stays in memory on failure: the next save of any kind writes it.
  save_state_or_fail(state, *saved);
  return record_json(*project);
}

ordered_json project_reveal(AppState& state, const Caller& caller, const Args& args) {
  const std::string project_id = args.text("projectId");
  const auto rel = args.optional_text("rel");
  const bool open = args.optional_boolean("open").value_or(false);
  commands::ensure_main_page(caller);
  // No lock is held here, since the callee is handed the whole state and the id rather than a
  // record.
  reveal_in_project(state, project_id, rel, open);
  return nullptr;
}

constexpr commands::CommandSpec kProjectCommands[] = {
    {"projects_list", commands::CommandKind::sync, projects_list},
    {"project_remove", commands::CommandKind::sync, project_remove},
    {"project_set_accounts", commands::CommandKind::sync, project_set_accounts},
    {"project_reveal", commands::CommandKind::sync, project_reveal},
};

}  // namespace

void add_project_commands(commands::CommandTable& table) {
  table.add(kProjectCommands);
}

}  // namespace fq::workspace
