/*
 * Lets the user choose an app folder and then adds it, sets it up with the tool or points an
 * existing record at it. Each command goes through pick_app_folder, which yields a resolved and
 * readable path, and answers null when the user cancels. project_init and project_import_fastlane
 * describe their tool method in a FolderStart, and run_folder_start takes it through dry run,
 * question and confirmed call before the folder joins the list. project_add and project_locate
 * need a configuration file that is already there. Saved state is changed after the dialogs and
 * tool calls are over.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/folders/app_folder_add.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "commands/tool_session.hpp"
#include "confirm/confirm_token.hpp"
#include "logs/host_log.hpp"
#include "registry/project_registry.hpp"
#include "state/project_view.hpp"
#include "state/state_json.hpp"
#include "tool/tool_result.hpp"
#include "util/json_member.hpp"
#include "util/list_edits.hpp"
#include "util/output_tail.hpp"
#include "util/paths.hpp"
#include "util/white_space.hpp"

namespace fq::commands {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::Caller;
using tool::reports_ok;

namespace {

constexpr const char* kAlreadyConfigured =
    "this folder already has a ferroquill config: add it instead";

// The comparison is exact, so "Game" is refused. The returned reference is the argument itself and
// lives no longer than it.
const std::string& check_profile(const std::string& profile) {
  if (profile != "app" && profile != "game" && profile != "subscription-app") {
    throw command_error("profile: app, game or subscription-app");
  }
  return profile;
}

// The folder the user chose, canonical where the system can tell, as the text the list keeps;
// none when the dialog was cancelled. A chosen link is judged by where it leads, as a deep link
// is: that is the name the side bar and the questions show.
std::optional<std::string> pick_app_folder(AppState& state, const Caller& caller,
                                           const std::string& title) {
  platform::Shell& shell = *state.shell;
  const auto chosen = run_dialog(state, [&shell, parent = caller.label(), title] {
    return pick_folder_blocking(shell, parent, title);
  });
  // Cancelling is no error: the empty value travels up and the command answers null.
  if (!chosen) return std::nullopt;
  // Where the path cannot be resolved, the chosen one is used as it is and still has to pass the
  // readability check.
  const std::filesystem::path folder = canonical_folder(*chosen).value_or(*chosen);
  // The check judges the resolved folder, while its message may quote the chosen one, here with
  // the home folder shortened.
  require_readable_folder(folder,
                          util::display_path(chosen->native(), util::path_to_text(state.home_dir)));
  return folder.native();
}

void require_config(const std::string& folder) {
  if (!has_config_file(folder)) throw command_error("no ferroquill.config.ts in " + folder);
}

// A result without a text "output" gives the tail of an empty text, so failure messages can be put
// together without a check.
std::string tail_of_output(const json& result) {
  const std::string* output = util::text_member(result, "output");
  return util::output_tail(output ? *output : "");
}

// A folder-starting method of the tool, as a dry run, the user's confirmation and the confirmed
// call with a token over exactly what the dry run sent.
struct FolderStart {
  // Names the tool method and is also bound into the confirm token, so the dry run, the token and
  // the real call share this one value.
  std::string method;
  // Sent to the tool as "args", and has to be an object even when there is nothing to pass.
  json args;
  std::string folder;
  std::string confirm_title;
  // The confirmation text from the home folder's text and the dry run's output tail.
  std::string (*message)(const FolderStart& start, const std::string& tail);
  std::string dry_run_failure;
  std::string call_failure;
  // When true, paths in the two failure texts are shown with the home folder shortened. The
  // question is shortened in either case.
  bool failures_display_paths;
};

// False when the user declined.
bool run_folder_start(AppState& state, const Caller& caller, const FolderStart& start) {
  // One session serves the dry run, the token and the confirmed call, because the token is made
  // with the secret of that session's sidecar.
  const ToolSession tool = ToolSession::open(state);
  // Holds what the user's consent covers. Both calls are copies of it and the token is made over
  // it, so a parameter added to just one of them would no longer match what was confirmed.
  // "dryRun" and "confirmToken" are added to the copies and stay outside the token.
  const json covered = {{"args", start.args}, {"project", start.folder}};
  json dry_params = covered;
  dry_params["dryRun"] = true;
  const auto home = util::path_to_text(state.home_dir);
  const auto shown = [&](const std::string& text) {
    return start.failures_display_paths ? util::display_path(text, home) : text;
  };

  // A failed dry run ends here, before the user is asked to approve something that would not work.
  const json dry_run = tool.call(start.method, dry_params);
  if (!reports_ok(dry_run)) {
    throw command_error(shown(start.dry_run_failure + tail_of_output(dry_run)));
  }
  // The whole message is passed through display_path, so paths in the tool's output are shortened
  // along with the folder.
  const std::string message =
      util::display_path(start.message(start, tail_of_output(dry_run)), home);
  // The token is made after the user's OK; declining leaves with nothing sent but the dry run.
  if (!ask_confirm(state, start.confirm_title, message, "Apply", caller)) return false;

  const auto token = confirm::make_confirm_token(tool.sidecar().secret(), start.method, covered);
  if (!token.token) throw command_error(token.failure);
  json params = covered;
  params["confirmToken"] = *token.token;
  params["dryRun"] = false;
  // The real call repeats the method and the covered parameters of the dry run, now with "dryRun"
  // false and the token.
  const json result = tool.call(start.method, params);
  if (!reports_ok(result)) {
    throw command_error(shown(start.call_failure + tail_of_output(result)));
  }
  return true;
}

// Reads "profile" as text from the args, so it fits a start whose args hold one, as those of
// project_init do.
std::string init_message(const FolderStart& start, const std::string& tail) {
  return "Start an app folder \u00b7 " + start.args["profile"].get<std::string>() + " profile\n\n" +
         start.folder +
         "\n\nCopies the ferroquill templates into this folder; existing files are kept. Every "
         "answer in them is a starting point to edit.\n\n" +
         tail;
}

// Mentions no profile, since an import may be started without one.
std::string import_message(const FolderStart& start, const std::string& tail) {
  return "Import from fastlane\n\n" + start.folder +
         "\n\nReads the fastlane folder (Appfile, deliver and supply metadata, screenshots) and "
         "writes ferroquill.config.ts, the listing files and screenshot frames next to it. "
         "fastlane stays untouched and no existing file is overwritten. Keys, team ids and the "
         "App Review contact are only named, never copied.\n\nDry run:\n" +
         tail;
}

// The tool's name for the folder; none when the tool cannot say, which does not stop a locate.
std::optional<std::string> inspected_name(AppState& state, const std::string& folder) {
  // A CommandError from the tool or an answer without a name both end in none, and locate_folder
  // then keeps the old name.
  try {
    const json answer = state.tool_call("project.inspect", {{"project", folder}}, std::nullopt);
    if (const std::string* name = util::text_member(answer, "name")) return *name;
  } catch (const CommandError&) {
  }
  return std::nullopt;
}

// Points the record at its new folder and saves.
ordered_json locate_folder(AppState& state, const std::string& id, const std::string& folder,
                           const std::optional<std::string>& name) {
  StateEdit edit(state);
  auto& projects = edit->projects;
  // The record being moved is left out of the comparison, so locating a project at the folder it
  // already has is accepted; another record with that path is refused.
  if (std::any_of(projects.begin(), projects.end(), [&](const state::Project& project) {
        return project.id != id && project.path == folder;
      })) {
    throw command_error("this folder is already in the list");
  }
  // Looked up again although project_locate has already checked the id: the record may have been
  // removed while the chooser was open or the tool was answering.
  state::Project* project = util::find_by_id(projects, id);
  if (!project) throw command_error("unknown project");
  project->path = folder;
  // A missing or blank name leaves the stored one in place, so a project does not lose its label
  // through a move.
  if (name && !util::is_blank(*name)) project->name = *name;
  const auto view = state::project_view(*project);
  edit.save();
  // As when adding, the registry follows the save, so it is not told of a move that could not be
  // stored.
  registry::update_project_registry(state.registry_path, projects, {});
  logs::host_log("info", "app folder located: " + folder);
  return state::write_project_view(view);
}

}  // namespace

CommandWork project_init(const Args& args) {
  const std::string profile = args.text("profile");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    // Checked before the chooser opens, so a wrong profile fails without troubling the user.
    check_profile(profile);
    const auto folder =
        pick_app_folder(state, caller, "Choose the app's folder (ferroquill files go into it)");
    if (!folder) return nullptr;
    // A configured folder belongs to project_add, and the message says so. The test runs before
    // the tool is started for the folder.
    if (has_config_file(*folder)) throw command_error(kAlreadyConfigured);

    const FolderStart start{.method = "project.init",
                            .args = {{"profile", profile}},
                            .folder = *folder,
                            .confirm_title = "Apply: Start an app folder",
                            .message = init_message,
                            .dry_run_failure = "init dry run failed: ",
                            .call_failure = "init failed: ",
                            .failures_display_paths = false};
    // Declining the question answers null, just as cancelling the chooser does, and the folder is
    // not added to the list.
    if (!run_folder_start(state, caller, start)) return nullptr;
    return state::record_json(add_project_folder(*folder, state));
  };
}

CommandWork project_import_fastlane(const Args& args) {
  const auto profile = args.optional_text("profile");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    if (profile) check_profile(*profile);
    const auto folder =
        pick_app_folder(state, caller, "Choose the app folder that has the fastlane folder");
    if (!folder) return nullptr;
    if (has_config_file(*folder)) throw command_error(kAlreadyConfigured);

    // Without a profile the args are an empty object, not null, and the tool is told nothing about
    // one. With "game" they are {"profile": "game"}.
    const FolderStart start{.method = "import.fastlane",
                            .args = profile ? json{{"profile", *profile}} : json::object(),
                            .folder = *folder,
                            .confirm_title = "Apply: Import from fastlane",
                            .message = import_message,
                            .dry_run_failure = "fastlane import: ",
                            .call_failure = "fastlane import failed: ",
                            .failures_display_paths = true};
    if (!run_folder_start(state, caller, start)) return nullptr;
    // A result that reports ok is not enough: the folder joins the list when the configuration
    // file can be found on disk.
    if (!has_config_file(*folder)) throw command_error("the import wrote no ferroquill config");
    return state::record_json(add_project_folder(*folder, state));
  };
}

ordered_json project_add(AppState& state, const Caller& caller) {
  const auto folder =
      pick_app_folder(state, caller, "Add an app folder (with ferroquill.config.ts)");
  if (!folder) return nullptr;
  // The folder must be configured beforehand, because add_project_folder leaves that check to its
  // caller.
  require_config(*folder);
  return state::record_json(add_project_folder(*folder, state));
}

CommandWork project_locate(const Args& args) {
  const std::string id = args.text("id");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    // Fails early for an unknown id, before a chooser opens. The lock ends with this statement, so
    // the state is not held while the user decides.
    if (!util::find_by_id(lock_state(state)->projects, id)) throw command_error("unknown project");
    const auto folder =
        pick_app_folder(state, caller, "Locate the app folder (with ferroquill.config.ts)");
    if (!folder) return nullptr;
    require_config(*folder);
    // The tool is asked before locate_folder opens its StateEdit, so the edit does not have to
    // stay open during a slow call.
    const auto name = inspected_name(state, *folder);
    return locate_folder(state, id, *folder, name);
  };
}

}  // namespace fq::commands
