/*
 * Carries the window's calls to the tool, reports the tool's status and cancels jobs. A call is
 * sorted by the class of its method, stripped down to what the window may set, completed with the
 * app and its credentials, and sent; a write or owner method goes out as a dry run. Good answers
 * of reads are kept in the read cache. Status and cancelling share the sidecar slot with the
 * calls, but only the full status opens a session; the other two take the tool as they find it.
 */
#include "commands/store/store_commands.hpp"

#include <memory>
#include <optional>
#include <string>

#include "cache/read_cache.hpp"
#include "commands/app_credentials.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/job_id.hpp"
#include "commands/store_target_argument.hpp"
#include "commands/tool_session.hpp"
#include "credentials/credential_entries.hpp"
#include "registry/virtual_project.hpp"
#include "tool/method_class.hpp"
#include "tool/sidecar.hpp"
#include "tool/tool_result.hpp"
#include "util/time_text.hpp"
#include "util/to_ordered_json.hpp"
#include "util/utf8.hpp"

namespace fq::commands {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::Caller;

namespace {

// Turns away methods that must not pass through the general call, naming the other way where there
// is one. Classes without a case of their own pass.
void refuse_host_only_classes(tool::MethodClass method_kind, const std::string& method) {
  switch (method_kind) {
    case tool::MethodClass::unknown:
      throw command_error("unknown method: " + util::quoted_name(method));
    case tool::MethodClass::portfolio:
      throw command_error(method + ": use portfolio_status");
    case tool::MethodClass::session:
      throw command_error(method + " is the host's");
    case tool::MethodClass::account:
      throw command_error(method + ": use the account commands");
    default:
      return;
  }
}

// Only the method's own arguments and the live switch come from the window; everything that says
// which app, whose keys and whether it is a dry run is the host's to add.
json window_params(const std::optional<json>& params) {
  // Absent and null params both count as an empty object, so the caller can add keys to the result
  // without a test.
  if (!params || params->is_null()) return json::object();
  if (!params->is_object()) throw command_error("params must be an object");
  for (const auto& [name, value] : params->items()) {
    if (name != "args" && name != "live") {
      throw command_error("param '" + name + "' is not allowed from the window");
    }
  }
  return *params;
}

// Without entries the "credentials" key is left out altogether, not sent as an empty value.
void set_credentials(json& params, const credentials::CredentialEntries& entries) {
  if (!entries.empty()) params["credentials"] = credentials::credentials_to_json(entries);
}

// Adds the app to params in one of two shapes: "virtual" for a store-only app, "project" with the
// folder's path otherwise. Throws without a project id, so a call that gets past here has one.
void add_app(AppState& state, tool::MethodClass method_kind, const std::string& method,
             const std::optional<std::string>& project_id, json& params) {
  if (!project_id) throw command_error(method + " needs a project");
  if (names_store_app(*project_id)) {
    // Reads pass, and so does "listing.set" while the tool announces it as a write. Any other
    // write is refused, and an owner method is refused whatever its name, even for a dry run.
    const bool store_only_allowed =
        method_kind == tool::MethodClass::read ||
        (method_kind == tool::MethodClass::write && method == "listing.set");
    if (!store_only_allowed) {
      throw command_error("store-only apps are read-only: link a folder to change anything");
    }
    const auto target = parse_store_target(*project_id);
    const auto entries = store_target_credentials(state, target);
    params["virtual"] = registry::virtual_project_params(target);
    set_credentials(params, entries);
    return;
  }
  const auto found = find_project(state, *project_id);
  params["project"] = found.project.path;
  // The credentials found with the folder are withheld from "project.inspect" alone.
  if (method != "project.inspect") set_credentials(params, found.credentials);
}

// Pictures of a folder's renders change with every edit of its files, so keeping them would
// show stale art; a store-only app has no files to change them.
bool keeps_read(const std::string& project_id, const std::string& method) {
  // Tested first, so the two picture methods below are kept for a store-only app and skipped for a
  // folder.
  if (names_store_app(project_id)) return true;
  return method != "project.render" && method != "art.thumb";
}

}  // namespace

// The arguments are copied out here because the returned work captures by value and can run after
// args is gone.
CommandWork sidecar_call(const Args& args) {
  const std::string method = args.text("method");
  const auto project_id = args.optional_text("projectId");
  const auto window = args.optional_value("params");
  const auto job = args.optional_text("job");
  return [=](AppState& state, const Caller&) -> ordered_json {
    const auto checked_job = check_job_id(job);
    const ToolSession tool = ToolSession::open(state);
    // The class comes from the methods the opened tool announced, so the session has to be open
    // before a method can be judged.
    const tool::MethodClass method_kind = tool::method_class(tool.sidecar().methods(), method);
    refuse_host_only_classes(method_kind, method);

    json params = window_params(window);
    if (method_kind == tool::MethodClass::write || method_kind == tool::MethodClass::owner) {
      // window_params refuses a "dryRun" from the window, so this value stands: a write sent from
      // here is a dry run, and the real one goes through write_with_confirm.
      params["dryRun"] = true;
    }
    // Absent args and an empty object give the same cache key.
    const json cache_args = params.contains("args") ? params["args"] : json::object();
    // System methods concern no app: they go out without a project or credentials, and a given
    // project id is ignored.
    if (method_kind != tool::MethodClass::system) {
      add_app(state, method_kind, method, project_id, params);
    }

    json result = tool.call(method, params, checked_job);
    // project_id holds a value by the time it is dereferenced: a read has been through add_app,
    // which throws without one.
    if (method_kind == tool::MethodClass::read && is_cacheable_result(result) &&
        keeps_read(*project_id, method)) {
      // The cache only spares a later start a wait; a failed write of it changes no answer.
      [[maybe_unused]] const auto ignored = cache::cache_put_read(
          state.reads_cache, *project_id, method, cache_args, result, util::utc_now_text());
    }
    return util::to_ordered_json(std::move(result));
  };
}

namespace {

ordered_json method_json(const tool::MethodInfo& info) {
  return {{"description", info.description},
          {"destructive", info.destructive},
          {"json", info.json},
          {"kind", info.kind},
          {"method", info.method},
          {"network", info.network},
          {"title", info.title}};
}

// Raises the job's flag under the table's lock and returns at once. True means the job was listed,
// not that its download has already stopped.
bool cancel_download(AppState& state, const std::string& job) {
  const auto jobs = state.download_jobs.lock();
  const auto found = jobs->find(job);
  if (found == jobs->end()) return false;
  found->second->store(true);
  return true;
}

// Never starts a sidecar: with none running there is nothing of the job to stop.
bool cancel_sidecar_requests(AppState& state, const std::string& job) {
  std::shared_ptr<tool::Sidecar> sidecar;
  {
    const auto slot = state.sidecar_slot.lock();
    // The shared pointer keeps the sidecar object in existence after the slot is unlocked, so the
    // cancel requests below do not hold up others who need the slot.
    if (*slot && (*slot)->alive()) sidecar = *slot;
  }
  if (!sidecar) return false;
  // Both cancels run before their results are combined. Written as one || expression, a hit on the
  // job itself would skip the portfolio reads: job "a1" has to reach "a1" and "a1:p".
  const bool own = tool::sidecar_cancel_job(*sidecar, job) > 0;
  // The per-app reads of a portfolio run go under the job's name with ":p".
  const bool portfolio = tool::sidecar_cancel_job(*sidecar, job + ":p") > 0;
  return own || portfolio;
}

ordered_json sidecar_record(const tool::Sidecar& sidecar, ordered_json tool) {
  ordered_json methods = ordered_json::array();
  for (const tool::MethodInfo& info : sidecar.methods()) methods.push_back(method_json(info));
  return {{"methods", std::move(methods)},
          {"protocol", sidecar.protocol()},
          {"running", sidecar.alive()},
          {"tool", std::move(tool)},
          {"version", sidecar.version()}};
}

}  // namespace

// Opens a session and asks for the tool list within the status limit. No answer or a CommandError
// from that call leaves "tool" null, but a failure to open the session lies outside the try and
// reaches the caller.
ordered_json sidecar_status(AppState& state, const Caller&) {
  const ToolSession session = ToolSession::open(state);
  ordered_json tool = nullptr;
  try {
    tool =
        session.call_within("system.tools", json::object(), state.sidecar_slot.launch.status_limit)
            .value_or(nullptr);
  } catch (const CommandError&) {
    // The page shows the sidecar without the tool list; the reason is the tool's to log.
  }
  return sidecar_record(session.sidecar(), std::move(tool));
}

ordered_json running_sidecar_status(AppState& state) {
  std::shared_ptr<tool::Sidecar> sidecar;
  {
    // A start holds the slot through the greeting; that tool is not known yet.
    const auto slot = state.sidecar_slot.try_lock();
    // The first star opens the optional that try_lock gives, the second the guard, so **slot is
    // the shared pointer, which may itself be null. The tests must keep this order.
    if (slot && **slot && (**slot)->alive()) sidecar = **slot;
  }
  if (!sidecar) return nullptr;
  return sidecar_record(*sidecar, nullptr);
}

CommandWork job_cancel(const Args& args) {
  const std::string job = args.text("job");
  return [=](AppState& state, const Caller&) -> ordered_json {
    // Checked before the name is used anywhere: 1 to 64 bytes, in the form check_job_name accepts.
    if (job.empty() || job.size() > 64 || !check_job_name(job)) {
      throw command_error("bad job id");
    }
    // One name may stand for work in several places, so all three are asked before the answers are
    // combined. A job found nowhere answers false and is no error.
    const bool download = cancel_download(state, job);
    const bool assistant = state.ai_fix_runs.running.cancel(job);
    const bool requests = cancel_sidecar_requests(state, job);
    return download || assistant || requests;
  };
}

// An object with "data" and the outcome "findings" is kept even when reports_ok says no. The same
// object with null or absent data is not, since a later start would have nothing to show. The
// outcome is tested for being a string before it is compared.
bool is_cacheable_result(const json& result) {
  if (!result.is_object()) return false;
  const auto data = result.find("data");
  if (data == result.end() || data->is_null()) return false;
  const auto outcome = result.find("outcome");
  return tool::reports_ok(result) ||
         (outcome != result.end() && outcome->is_string() && *outcome == "findings");
}

}  // namespace fq::commands
