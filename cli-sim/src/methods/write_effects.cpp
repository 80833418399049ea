/*
 * Chooses how a write method changes the sample app. effect_for maps a method name to its own
 * effect and falls back to recorded_effect, which answers from the app's stored "writes". The
 * other two functions are helpers for effects that need the app in the store or edit a stored read
 * answer.
 */
#include "methods/write_effects.hpp"

#include <map>
#include <string_view>

#include "methods/folder_edits.hpp"
#include "methods/read_engine.hpp"
#include "rpc/json_access.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {

// Runs in two modes: without apply it returns the plan and leaves the app as it was; with apply it
// gives the lines and the result and records the write in "history".
EffectOutcome recorded_effect(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  const json stored = entry_for_args(
      object_member(object_member(app, "writes"), input.declared.method), input.args);
  const std::string& name = input.view.target.name;
  if (!input.apply) {
    out.say("plan", input.declared.title + " for " + name);
    out.say("plan", input.declared.description);
    // The member check has to come first: [] on a const object requires the key to exist.
    out.data = member(stored, "plan")
                   ? stored["plan"]
                   : json{{"diff", json::array({input.declared.title + ": " + name})},
                          {"blockers", json::array()}};
    return out;
  }
  const json stored_lines = array_member(stored, "lines");
  if (stored_lines.empty()) {
    out.say(input.declared.network ? "store" : "local",
            input.declared.title + ": done for " + name);
  }
  for (const auto& line : stored_lines) {
    if (line.is_string()) out.say(std::string(line_tag(input.declared)), line.get<std::string>());
  }
  out.data = member(stored, "result") ? stored["result"] : json{{"applied", true}};
  // A missing flag compares unequal to true, so the run doesn't wait.
  out.waits_for_owner = bool_member(stored, "waitsForOwner") == true;
  // An app missing from the store isn't an object; without this check a null would become one
  // holding just a history.
  if (app.is_object()) {
    app["history"].push_back(
        {{"method", input.declared.method}, {"args", input.args}, {"at", util::utc_now_text()}});
  }
  return out;
}

// On false the error is already set, so the effect can return `out` as it is.
bool in_store(const EffectInput& input, const nlohmann::json& app, EffectOutcome& out) {
  if (app.is_object()) return true;
  out.error = input.view.target.name + " is not in the store";
  return false;
}

// The pointer leads into `app` itself, so edits through it change the stored answer. It is null
// when a step of reads, method, data is missing or the data isn't an object.
nlohmann::json* stored_read_data(nlohmann::json& app, std::string_view method) {
  json* reads = member(app, "reads");
  json* read = reads == nullptr ? nullptr : member(*reads, method);
  json* data = read == nullptr ? nullptr : member(*read, "data");
  return data != nullptr && data->is_object() ? data : nullptr;
}

Effect effect_for(const std::string& method) {
  // Built once, on the first call. Some effects serve two methods, as apple_submit does for submit
  // and resubmit.
  static const std::map<std::string, Effect, std::less<>> kEffects = {
      {"owner.play_rollout", play_rollout},
      {"owner.ios_phased", ios_phased},
      {"owner.apple_submit", apple_submit},
      {"owner.apple_resubmit", apple_submit},
      {"owner.play_production", play_production},
      {"listing.set", set_live_listing},
      {"project.edit", edit_project},
      {"reviews.draft", draft_replies},
      {"reviews.reply", save_reply},
      {"reviews.approve", approve_reply},
      {"owner.reply_send", send_reply},
      {"apple.testflight_groups", create_testflight_groups},
      {"owner.prices_import", import_prices},
      {"apple.ppo_create", create_ppo_test},
      {"owner.ppo_start", start_ppo_test},
      {"owner.ppo_stop", stop_ppo_test},
      {"art.pull", pull_art},
      {"art.replace", change_renders},
      {"shots.render", change_renders},
      {"play.data_safety", upload_data_safety},
      {"apple.game_center", sync_game_center},
      {"play.games", sync_play_games},
  };
  const auto found = kEffects.find(method);
  return found == kEffects.end() ? recorded_effect : found->second;
}

}  // namespace fq::clisim
