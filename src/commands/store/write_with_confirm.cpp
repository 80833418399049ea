/*
 * Carries out a change to an app in two tool calls with the user's consent between them. The
 * method is checked and the target built first; then come the dry run, the dialog made from its
 * answer, the confirm token and the real call. Both calls take their parameters from the same
 * WriteTarget, so what the user saw tried is what the token covers and what is then written. A
 * failed dry run or a refusal ends the work early with an answer that names the stage.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commands/app_credentials.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/job_id.hpp"
#include "commands/store/confirm_texts.hpp"
#include "commands/store/store_commands.hpp"
#include "commands/store_target_argument.hpp"
#include "commands/tool_session.hpp"
#include "confirm/confirm_token.hpp"
#include "credentials/credential_entries.hpp"
#include "registry/virtual_project.hpp"
#include "tool/method_class.hpp"
#include "tool/sidecar.hpp"
#include "tool/tool_result.hpp"
#include "util/json_member.hpp"
#include "util/paths.hpp"

namespace fq::commands {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::Caller;

namespace {

// The app a write goes to, as the tool is told about it.
struct WriteTarget {
  // Exactly what the confirm token covers: "args" and either "project" or "virtual".
  json covered;
  // Kept outside covered, so the token does not extend to them; request_params adds them to each
  // call.
  credentials::CredentialEntries credentials;
  // Used in the dialog only and not sent from here.
  std::string app_name;
};

// info refers into the sidecar's own method list, so a WriteMethod must not outlive the session it
// came from.
struct WriteMethod {
  const tool::MethodInfo& info;
  tool::MethodClass kind;
};

// The announced method, when it may change things through this command. The two methods that
// create app folders have commands of their own, which also register the new folder.
WriteMethod write_method(const tool::Sidecar& sidecar, const std::string& method) {
  const tool::MethodClass kind = tool::method_class(sidecar.methods(), method);
  const bool changes = kind == tool::MethodClass::write || kind == tool::MethodClass::owner;
  if (!changes || method == "project.init" || method == "import.fastlane") {
    throw command_error(method + " is not a write method of an app folder");
  }
  // method_class found the first announcement of the name: its texts are the method's.
  const auto info =
      std::find_if(sidecar.methods().begin(), sidecar.methods().end(),
                   [&](const tool::MethodInfo& known) { return known.method == method; });
  return {*info, kind};
}

// Absent args become an empty object, so the covered part has an "args" object in every case.
json write_args(const std::optional<json>& args) {
  if (!args) return json::object();
  if (!args->is_object()) throw command_error("args must be an object");
  return *args;
}

// The only change open to a store-only app is "listing.set" announced as a write, the same rule as
// in sidecar_call. An owner method is refused here too.
WriteTarget store_only_target(AppState& state, const std::string& method,
                              tool::MethodClass method_kind, const std::string& project_id,
                              json args) {
  if (method_kind != tool::MethodClass::write || method != "listing.set") {
    throw command_error("store-only apps are read-only for this: link a folder to change it");
  }
  const auto target = parse_store_target(project_id);
  WriteTarget write{{{"args", std::move(args)}}, store_target_credentials(state, target), {}};
  json described = registry::virtual_project_params(target);
  const std::string* name = util::text_member(described, "name");
  // name points into described, so it has to be copied before described is moved into covered on
  // the next line.
  write.app_name = name ? *name : "store app";
  write.covered["virtual"] = std::move(described);
  return write;
}

WriteTarget folder_target(AppState& state, const std::string& project_id, json args) {
  auto found = find_project(state, project_id);
  return {{{"args", std::move(args)}, {"project", std::move(found.project.path)}},
          std::move(found.credentials),
          std::move(found.project.name)};
}

// Builds both requests, which differ in "dryRun" and, for the real one, the token added
// afterwards. Arguments and app come from covered unchanged; altering them here would send
// something other than what the token was made for.
json request_params(const WriteTarget& target, bool dry_run) {
  json params = target.covered;
  if (!target.credentials.empty()) {
    params["credentials"] = credentials::credentials_to_json(target.credentials);
  }
  params["dryRun"] = dry_run;
  return params;
}

// The stage tells the two early ends apart: "dry-run" when the tool reported a failure, "dialog"
// when the user did not agree. Both hand the dry run back.
ordered_json not_confirmed(json dry_run, std::string_view stage) {
  return {{"confirmed", false}, {"dryRun", std::move(dry_run)}, {"stage", stage}};
}

}  // namespace

CommandWork write_with_confirm(const Args& args) {
  const std::string method = args.text("method");
  const std::string project_id = args.text("projectId");
  const auto given_args = args.optional_value("args");
  const auto job = args.optional_text("job");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    const auto checked_job = check_job_id(job);
    const ToolSession tool = ToolSession::open(state);
    const WriteMethod write = write_method(tool.sidecar(), method);
    json method_args = write_args(given_args);
    const WriteTarget target =
        names_store_app(project_id)
            ? store_only_target(state, method, write.kind, project_id, std::move(method_args))
            : folder_target(state, project_id, std::move(method_args));

    json dry_run = tool.call(method, request_params(target, true), checked_job);
    // A failed dry run is an answer and not an exception, so the window gets the tool's full
    // report. No dialog opens and no token is made.
    if (!tool::reports_ok(dry_run)) return not_confirmed(std::move(dry_run), "dry-run");

    ConfirmDialog dialog = confirm_dialog(write.info, write.kind, target.app_name, dry_run);
    // Tool output names files by their full paths; the dialog shows the home folder as "~".
    dialog.message = util::display_path(dialog.message, util::path_to_text(state.home_dir));
    if (!ask_confirm(state, dialog.title, dialog.message, dialog.ok_label, caller)) {
      return not_confirmed(std::move(dry_run), "dialog");
    }

    // Made only now, so the token's minute starts with the user's click.
    auto token = confirm::make_confirm_token(tool.sidecar().secret(), method, target.covered);
    // Without a token the real call is not made, although the user has agreed.
    if (!token.token) throw command_error(std::move(token.failure));
    // target has not changed since the dry run, so the token and this request rest on the same
    // covered value.
    json params = request_params(target, false);
    params["confirmToken"] = std::move(*token.token);
    json result = tool.call(method, params, checked_job);
    // "confirmed" tells of the user's decision, not of success: the result is passed on
    // unexamined, and a write that failed at the tool also ends with the stage "done".
    return {{"confirmed", true},
            {"dryRun", std::move(dry_run)},
            {"result", std::move(result)},
            {"stage", "done"}};
  };
}

}  // namespace fq::commands
