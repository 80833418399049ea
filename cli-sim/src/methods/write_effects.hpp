#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/app_view.hpp"

namespace fq::clisim {

// What a write method would do (dry run) or did (confirmed call) to the sample store.
struct EffectOutcome {
  std::string error;                                       // the call cannot be done at all
  std::vector<std::string> blockers;                       // what stops it until fixed
  std::vector<std::pair<std::string, std::string>> lines;  // (tag, text) output lines
  nlohmann::json data = nlohmann::json::object();
  bool waits_for_owner = false;  // applied as far as it goes, then stopped (exit code 3)

  void say(std::string tag, std::string text) {
    lines.emplace_back(std::move(tag), std::move(text));
  }
};

struct EffectInput {
  const MethodDeclaration& declared;
  const AppView& view;
  const nlohmann::json& args;
  bool apply;  // false: plan only, `app` must stay as it is
};

// `app` is the sample store's app (null when the target matches none), held under the store's
// lock; an effect changes it only when `input.apply` is set.
using Effect = EffectOutcome (*)(const EffectInput& input, nlohmann::json& app);

// False, with the error set, when the sample store has no app for the target.
bool in_store(const EffectInput& input, const nlohmann::json& app, EffectOutcome& out);

// The "data" object of the app's stored read of `method`, which the effect may change so the next
// read shows it, or nullptr; never adds a member, so a plan can look too.
nlohmann::json* stored_read_data(nlohmann::json& app, std::string_view method);

// The effect of a write or owner method: one of the effects below, or the generic one, which
// plans from the method's title (or the app's "writes" entry: "plan", "result", "lines" and
// "waitsForOwner") and records a confirmed call in the app's "history".
Effect effect_for(const std::string& method);

// The generic effect: the plan from the app's "writes" entry (picked by argument where it has
// "byArg", as reads are) or the method's title, and a confirmed call recorded in the app's
// "history".
EffectOutcome recorded_effect(const EffectInput& input, nlohmann::json& app);

// The price sheet import: the applied rows become the current prices (write_effects_prices.cpp).
EffectOutcome import_prices(const EffectInput& input, nlohmann::json& app);

// Release effects (write_effects_releases.cpp).
EffectOutcome play_rollout(const EffectInput& input, nlohmann::json& app);
EffectOutcome ios_phased(const EffectInput& input, nlohmann::json& app);
EffectOutcome apple_submit(const EffectInput& input, nlohmann::json& app);
EffectOutcome play_production(const EffectInput& input, nlohmann::json& app);

// Text effects (write_effects_texts.cpp).
EffectOutcome set_live_listing(const EffectInput& input, nlohmann::json& app);
EffectOutcome draft_replies(const EffectInput& input, nlohmann::json& app);
EffectOutcome save_reply(const EffectInput& input, nlohmann::json& app);
EffectOutcome approve_reply(const EffectInput& input, nlohmann::json& app);
EffectOutcome send_reply(const EffectInput& input, nlohmann::json& app);

// Art effects (write_effects_art.cpp): a pull turns the live tiles not in the folder into its
// own; a pull, a render or a replaced image gives the renders a new scan stamp.
EffectOutcome pull_art(const EffectInput& input, nlohmann::json& app);
EffectOutcome change_renders(const EffectInput& input, nlohmann::json& app);

// Declaration and game services effects (write_effects_declarations.cpp).
EffectOutcome upload_data_safety(const EffectInput& input, nlohmann::json& app);
EffectOutcome sync_game_center(const EffectInput& input, nlohmann::json& app);
EffectOutcome sync_play_games(const EffectInput& input, nlohmann::json& app);

// TestFlight effects (write_effects_testflight.cpp).
EffectOutcome create_testflight_groups(const EffectInput& input, nlohmann::json& app);

// Product Page Optimization effects on the stored tests of "apple.ppo_status"
// (write_effects_ppo.cpp): a new test is not started; a started test runs until it is stopped,
// and a stopped one never runs again.
EffectOutcome create_ppo_test(const EffectInput& input, nlohmann::json& app);
EffectOutcome start_ppo_test(const EffectInput& input, nlohmann::json& app);
EffectOutcome stop_ppo_test(const EffectInput& input, nlohmann::json& app);

}  // namespace fq::clisim
