/*
 * Takes the folder of an "open" link from text to an entry in the list of app folders. The task
 * checks the folder, syncs the workspace and looks the folder up, then either reports the known id
 * to the main page or asks the user and adds it first. Failures travel as CommandError up to the
 * task's start, which turns them into a message, so the steps in between need no error path of
 * their own.
 */
#include "app/link_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/lifetime.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/folders/app_folder_add.hpp"
#include "commands/state_lock.hpp"
#include "commands/workspace_sync.hpp"
#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "util/paths.hpp"

namespace fq::app {
namespace {

const std::string kMain(config::kMainWindow);

void send_folder(platform::Shell& shell, const std::string& id) {
  try {
    shell.emit_to(kMain, "deep-link-folder", id);
  } catch (const platform::ShellError&) {
    // The folder is in the list all the same; the page finds it there.
  }
}

bool ask_to_add(commands::AppState& state, const std::string& folder,
                const std::optional<std::string>& home) {
  platform::Shell& shell = *state.shell;
  const std::string message =
      util::display_path(folder, home) +
      "\n\nAdd this app folder to ferroquill? Nothing in the folder changes.";
  return commands::run_dialog(state, [&shell, message] {
    return commands::confirm_dialog_blocking(shell, "Add an app folder", message, "Add folder",
                                             kMain);
  });
}

}  // namespace

// The pointer reaches into the caller's vector, so it holds only while that vector is alive and
// unchanged. It is null when no path matches.
const state::Project* find_project_by_path(const std::vector<state::Project>& projects,
                                           std::string_view path) {
  const auto found =
      std::find_if(projects.begin(), projects.end(),
                   [path](const state::Project& project) { return project.path == path; });
  return found == projects.end() ? nullptr : &*found;
}

void add_folder_from_link(commands::AppState& state, const std::string& link_folder) {
  platform::Shell& shell = *state.shell;
  // Both the question and the news of the folder go to the main window, so without one the task
  // stops before it touches the disk.
  if (!shell.window(kMain)) throw commands::command_error("no main window");
  const auto home = util::path_to_text(state.home_dir);
  const std::string shown = util::display_path(link_folder, home);
  // A name that is not text is refused before anything quotes it, be the folder there or not.
  commands::require_readable_folder(link_folder, shown);

  // From here on the resolved path is what gets checked, looked up and added, while the error
  // texts go on quoting the link's own path.
  const auto canonical = commands::canonical_folder(link_folder);
  if (!canonical) throw commands::command_error(shown + " does not exist");
  std::error_code error;
  // With an error code the call does not throw: a folder that cannot be examined gives false and
  // ends in the same message.
  if (!std::filesystem::is_directory(*canonical, error)) {
    throw commands::command_error(shown + " is not a folder");
  }
  // The question and the side bar show where the link leads, which the link's own text need not
  // tell: a plain name may lead to one that reads as another.
  commands::require_readable_folder(*canonical, shown);
  if (!commands::has_config_file(*canonical)) {
    throw commands::command_error(
        shown +
        " has no ferroquill config.\n\nStart one with `ferroquill init` in that folder, or in "
        "ferroquill: App folders > Start an app folder.");
  }
  const std::string& folder = canonical->native();

  // The sync comes before the look-up, so the search runs on the list as the sync leaves it.
  commands::sync_workspace(state);
  std::optional<std::string> known;
  {
    // The project found points into the locked list, so only its id is copied out. The lock ends
    // with this block, before the page is told or the user is asked; otherwise an open question
    // would keep the saved state locked.
    const auto saved = commands::lock_state(state);
    if (const auto* project = find_project_by_path(saved->projects, folder)) known = project->id;
  }
  if (known) {
    send_folder(shell, *known);
    return;
  }
  // A "no" ends the task quietly, with no message and nothing sent to the page.
  if (!ask_to_add(state, folder, home)) return;
  const state::Project added = commands::add_project_folder(folder, state);
  send_folder(shell, added.id);
}

void start_add_folder_from_link(commands::AppState& state, std::string folder) {
  // The task owns its copy of the folder text, since the caller's is gone by the time it runs. The
  // state is held by reference and has to outlive the task.
  state.runtime.spawn([&state, folder = std::move(folder)] {
    try {
      add_folder_from_link(state, folder);
    } catch (const commands::CommandError& error) {
      platform::Shell& shell = *state.shell;
      std::optional<std::string> parent;
      // The window may be missing, which is itself one of the errors reported here. The message
      // then appears without a parent.
      if (shell.window(kMain)) parent = kMain;
      shell.show_info_message({std::string(config::kProductName), error.message(), parent});
    }
  });
}

}  // namespace fq::app
