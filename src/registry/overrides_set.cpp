#include "registry/overrides_set.hpp"

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "logs/host_log.hpp"
#include "registry/overrides_rules.hpp"
#include "registry/registry_ignored.hpp"
#include "workspace/record_argument.hpp"
#include "workspace/save_state.hpp"

namespace fq::registry {

nlohmann::ordered_json overrides_set(commands::AppState& state, const platform::Caller& caller,
                                     const commands::Args& args) {
  using workspace::Overrides;
  const Overrides overrides = args.record(
      "overrides", workspace::read_record_argument<Overrides, workspace::read_overrides>);
  commands::ensure_main_page(caller);
  if (auto problem = check_overrides(overrides)) throw commands::command_error(*problem);

  // Held across both files, so no other command sees the state between the two writes.
  auto saved = commands::lock_state(state);
  saved->overrides = overrides;
  // The registry is left alone when "state.json" keeps the old hide list.
  if (auto error = workspace::save_state(state.data_dir, *saved)) {
    throw commands::command_error(*error);
  }
  if (auto error = apply_ignored_to_registry(*saved, state.registry_path)) {
    logs::host_log("warn", "ignored apps not written to the app list: " + *error);
  }
  return workspace::record_json(overrides);
}

}  // namespace fq::registry
