/*
 * Replaces the settings as a whole and answers the window's snapshot of studios, overrides and
 * settings. Both commands keep the saved-state lock only while they touch the shared record;
 * pruning the read cache and building the snapshot's JSON happen after it is released.
 */
#include "workspace/settings_commands.hpp"

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "workspace/channel_switched.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/record_argument.hpp"
#include "workspace/save_state.hpp"
#include "workspace/save_state_or_fail.hpp"
#include "workspace/settings_rules.hpp"
#include "workspace/state_json.hpp"

namespace fq::workspace {

using nlohmann::ordered_json;

ordered_json settings_set(commands::AppState& state, const platform::Caller& caller,
                          const commands::Args& args) {
  const Settings settings = args.record("settings", read_record_argument<Settings, read_settings>);
  commands::ensure_main_page(caller);
  // Checked before the lock is taken, so a refused value leaves memory and file as they were.
  if (auto problem = check_settings(settings)) throw commands::command_error(*problem);

  {
    auto saved = commands::lock_state(state);
    // Has to compare before the assignment below overwrites the old channel.
    if (saved->settings.channel != settings.channel) channel_switched.store(true);
    saved->settings = settings;
    // The new settings stay in memory on failure: the next save of any kind writes them.
    save_state_or_fail(state, *saved);
  }
  // Only after the saved-state lock is released: the two locks are never held together here.
  prune_reads(state.reads_cache, settings.cache.keep_days);
  // Answers from the local copy, so a change made by another command since the lock was released
  // cannot slip in.
  return record_json(settings);
}

ordered_json workspace_get(commands::AppState& state, const platform::Caller& caller,
                           const commands::Args&) {
  commands::ensure_main_page(caller);
  // All three are copied under one lock, so they belong to the same moment.
  std::vector<Studio> studios;
  Overrides overrides;
  Settings settings;
  {
    const auto saved = commands::lock_state(state);
    studios = saved->studios;
    overrides = saved->overrides;
    settings = saved->settings;
  }
  ordered_json studio_list = ordered_json::array();
  for (const Studio& studio : studios) studio_list.push_back(record_json(studio));
  return ordered_json{{"studios", std::move(studio_list)},
                      {"overrides", record_json(overrides)},
                      {"settings", record_json(settings)}};
}

}  // namespace fq::workspace
