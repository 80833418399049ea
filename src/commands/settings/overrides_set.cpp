#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/record_argument.hpp"
#include "commands/settings/settings_commands.hpp"
#include "commands/state_edit.hpp"
#include "logs/host_log.hpp"
#include "registry/overrides_rules.hpp"
#include "registry/registry_ignored.hpp"
#include "state/state_json.hpp"

namespace fq::commands {

CommandWork overrides_set(const Args& args) {
  using state::Overrides;
  const Overrides overrides =
      args.record("overrides", read_record_argument<Overrides, state::read_overrides>);
  return [overrides](AppState& state, const platform::Caller&) {
    if (auto problem = registry::check_overrides(overrides)) throw command_error(*problem);

    // Held across both files, so no other command sees the state between the two writes.
    StateEdit edit(state);
    edit->overrides = overrides;
    // The registry is left alone when "state.json" keeps the old hide list.
    edit.save();
    if (auto error = registry::apply_ignored_to_registry(*edit, state.registry_path)) {
      logs::host_log("warn", "ignored apps not written to the app list: " + *error);
    }
    return state::record_json(overrides);
  };
}

}  // namespace fq::commands
