/*
 * Replaces the saved settings in two phases: the argument is parsed when the command is called,
 * and the returned work, holding its own copy, checks, saves and then prunes the read cache.
 */
#include "commands/settings/settings_commands.hpp"

#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/record_argument.hpp"
#include "commands/state_edit.hpp"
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
      StateEdit edit(state);
      // Compared before the assignment below overwrites the old channel.
      const bool channel_switched = edit->settings.channel != settings.channel;
      edit->settings = settings;
      edit.save();
      // `save` throws when the write fails, so this line is reached only once the new channel is
      // stored.
      if (channel_switched) state.channel_switched.store(true);
    }
    // Only after the saved-state lock is released: the two locks are never held together here.
    cache::prune_reads(state.reads_cache, settings.cache.keep_days);
    return state::record_json(settings);
  };
}

}  // namespace fq::commands
