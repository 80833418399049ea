/*
 * Describes an app folder and starts new ones, from templates or from a fastlane setup. Both
 * starting methods take the same path: confirmation unless it is a dry run, then the profile, then
 * the check that the folder has no config, and last start_folder, which plans or writes the list
 * of files. Failures leave as ToolFailure, with code 2 where the call itself does not fit.
 */
#include "methods/folder_methods.hpp"

#include "methods/confirm_gate.hpp"
#include "methods/fastlane_import.hpp"
#include "methods/folder_templates.hpp"
#include "methods/new_files.hpp"
#include "methods/write_engine.hpp"
#include "rpc/json_access.hpp"
#include "store/app_view.hpp"

namespace fq::clisim {
namespace {

// The profile of "args": one of the three, or none when absent and `required` is false.
std::string profile_of(const json& args, bool required) {
  // An absent optional profile gives an empty string, but one that is present and not a string
  // becomes "" and is refused below, even when the profile is optional.
  const json* profile = member(args, "profile");
  if (profile == nullptr && !required) return {};
  const std::string text = profile && profile->is_string() ? profile->get<std::string>() : "";
  if (text != "app" && text != "game" && text != "subscription-app") {
    throw ToolFailure("profile: app, game or subscription-app", 2);
  }
  return text;
}

// The app folder a folder-starting method works on: it must exist and have no config yet.
AppFolder unconfigured_folder(Call& call) {
  const AppView view = view_app(call, false);
  if (!view.target.folder) throw ToolFailure(call.declared.method + " needs an app folder", 2);
  if (view.target.folder->configured()) {
    throw ToolFailure(
        "this folder already has a ferroquill config: " + view.target.folder->config_file, 2);
  }
  // Returns a copy, since the view that owns the folder ends with this function.
  return *view.target.folder;
}

// Plans or, for a confirmed call, writes; the token is checked before anything is read.
json start_folder(Call& call, const std::vector<NewFile>& files, const AppFolder& folder,
                  const std::vector<std::string>& notes, bool dry_run) {
  // Marks the reported command as a dry run, so that a plan can be told from a real write in the
  // answer.
  if (dry_run) call.run.set_command(call.run.command() + " --dry-run");
  write_new_files(call.run, folder.path, files, !dry_run);
  for (const auto& note : notes) call.run.say("import", note);
  json written = json::array();
  // The answer lists the same relative paths for a plan as for a write.
  for (const auto& file : files) written.push_back(file.rel);
  return call.run.succeeded({{"files", std::move(written)}, {"folder", folder.path.string()}});
}

}  // namespace

// A folder without a config is still answered: the log line says so, and the name and stores come
// from the call's target.
nlohmann::json inspect_project(Call& call) {
  const AppView view = view_app(call, false);
  if (!view.target.folder) throw ToolFailure("project.inspect needs an app folder", 2);
  const AppFolder& folder = *view.target.folder;
  call.run.say("local", folder.configured() ? "reading " + folder.config_file
                                            : "no ferroquill config in " + folder.path.string());
  call.run.put("name", view.target.name);
  return call.run.succeeded(
      {{"name", view.target.name},
       {"configFile", folder.config_file},
       {"stores", {{"apple", view.target.names_apple}, {"play", view.target.names_play}}}});
}

nlohmann::json init_project(Call& call) {
  const json args = write_args(call.params());
  const bool dry_run = is_dry_run(call.params());
  // The confirmation comes before the profile and folder checks, so an unconfirmed write stops
  // here without learning anything about the folder.
  if (!dry_run) require_confirmation(call);
  const std::string profile = profile_of(args, true);
  const AppFolder folder = unconfigured_folder(call);
  call.run.say("init", profile + " profile in " + folder.path.string());
  return start_folder(call, init_templates(profile, folder.app_name()), folder, {}, dry_run);
}

nlohmann::json import_fastlane(Call& call) {
  const json args = write_args(call.params());
  const bool dry_run = is_dry_run(call.params());
  if (!dry_run) require_confirmation(call);
  // The profile is optional here, unlike in init_project; when absent, the planner receives an
  // empty string.
  const std::string profile = profile_of(args, false);
  const AppFolder folder = unconfigured_folder(call);
  call.run.say("import", "reading " + (folder.path / "fastlane").string());
  // The plan holds both the files to write and the notes, which start_folder logs after the files
  // have been handled.
  const FastlaneImport plan = plan_fastlane_import(folder.path, profile, folder.app_name());
  return start_folder(call, plan.files, folder, plan.notes, dry_run);
}

}  // namespace fq::clisim
