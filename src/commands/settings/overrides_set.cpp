#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/record_argument.hpp"
#include "commands/settings/settings_commands.hpp"
#include "commands/state_lock.hpp"
#include "logs/host_log.hpp"
#include "registry/overrides_rules.hpp"
#include "registry/registry_ignored.hpp"
#include "state/save_state.hpp"
#include "state/state_json.hpp"

namespace fq::commands {

CommandWork overrides_set(const Args& args) {
  using state::Overrides;
  const Overrides overrides =
      args.record("overrides", read_record_argument<Overrides, state::read_overrides>);
  return [overrides](AppState& state, const platform::Caller&) {
    if (auto problem = registry::check_overrides(overrides)) throw command_error(*problem);

    // Held across both files, so no other command sees the state between the two writes.
    auto saved = lock_state(state);
    saved->overrides = overrides;
    // The registry is left alone when "state.json" keeps the old hide list.
    if (auto error = state::save_state(state.data_dir, *saved)) throw command_error(*error);
    if (auto error = registry::apply_ignored_to_registry(*saved, state.registry_path)) {
      logs::host_log("warn", "ignored apps not written to the app list: " + *error);
    }
    return state::record_json(overrides);
  };
}

}  // namespace fq::commands
