#include "commands/settings/settings_commands.hpp"

#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/record_argument.hpp"
#include "commands/save_state_or_fail.hpp"
#include "commands/state_lock.hpp"
#include "state/save_state.hpp"
#include "state/settings_rules.hpp"
#include "state/state_json.hpp"

namespace fq::commands {

CommandWork settings_set(const Args& args) {
  using state::Settings;
  const Settings settings =
      args.record("settings", read_record_argument<Settings, state::read_settings>);
  return [settings](AppState& state, const platform::Caller&) {
    if (auto problem = state::check_settings(settings)) throw command_error(*problem);
    {
      auto saved = lock_state(state);
      if (saved->settings.channel != settings.channel) state.channel_switched.store(true);
      saved->settings = settings;
      // The new settings stay in memory on failure: the next save of any kind writes them.
      save_state_or_fail(state, *saved);
    }
    // Only after the saved-state lock is released: the two locks are never held together here.
    cache::prune_reads(state.reads_cache, settings.cache.keep_days);
    return state::record_json(settings);
  };
}

}  // namespace fq::commands
