/*
 * Runs write methods in two passes over the sample store: a planning pass with apply off, then,
 * for a confirmed real run without errors or blockers, the same effect with apply on. The outcome
 * becomes the run's output lines and its final result or failure.
 */
#include "methods/write_engine.hpp"

#include "methods/confirm_gate.hpp"
#include "methods/read_engine.hpp"
#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"
#include "store/app_view.hpp"

namespace fq::clisim {

nlohmann::json write_args(const nlohmann::json& params) {
  const json* args = member(params, "args");
  if (args == nullptr || args->is_null()) return json::object();
  if (!args->is_object()) throw rpc::Error(rpc::kInvalidParams, "args must be an object");
  return *args;
}

bool is_dry_run(const nlohmann::json& params) {
  const json* dry_run = member(params, "dryRun");
  if (dry_run == nullptr) return true;
  if (!dry_run->is_boolean()) throw rpc::Error(rpc::kInvalidParams, "dryRun must be true or false");
  return dry_run->get<bool>();
}

nlohmann::json store_write(Call& call) {
  const json args = write_args(call.params());
  const bool dry_run = is_dry_run(call.params());
  // Confirmation comes first, so an unconfirmed real run ends before the app is looked up.
  if (!dry_run) require_confirmation(call);
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  if (dry_run) call.run.set_command(call.run.command() + " --dry-run");

  EffectOutcome outcome;
  {
    // The lock covers both passes, so no other holder of it can change the app between the plan
    // and its application.
    auto apps = call.tool.store.apps().lock();
    // Without a target app the effect still needs something to refer to, so it gets this local
    // null.
    json unknown_app = nullptr;
    json& app = view.target.app ? apps->apps[*view.target.app] : unknown_app;
    outcome = effect_for(call.declared.method)(EffectInput{call.declared, view, args, false}, app);
    if (!dry_run && outcome.error.empty() && outcome.blockers.empty()) {
      // Replaces the planned outcome instead of adding to it, so each line is said once.
      outcome = effect_for(call.declared.method)(EffectInput{call.declared, view, args, true}, app);
    }
  }
  for (const auto& [tag, text] : outcome.lines) call.run.say(tag, text);
  if (!outcome.error.empty()) throw ToolFailure(outcome.error, 2);
  // A dry run with blockers still succeeds and carries them in its data.
  if (!dry_run && !outcome.blockers.empty()) {
    throw ToolFailure("blocked: " + outcome.blockers.front(), 2);
  }
  add_apple_quota(call, view);
  if (!dry_run && outcome.waits_for_owner) return call.run.declined(std::move(outcome.data));
  return call.run.succeeded(std::move(outcome.data));
}

}  // namespace fq::clisim
