/*
 * Reads the saved state for the page, starts the confirmed reset and shows the data folder in the
 * file manager. The reset gets its dialog as a callback, so state_reset decides when to ask and
 * takes the saved-state lock only afterwards.
 */
#include "commands/state/state_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/dialogs.hpp"
#include "commands/state/state_reset.hpp"
#include "commands/state_lock.hpp"
#include "state/save_state.hpp"
#include "state/state_json.hpp"

namespace fq::commands {

using nlohmann::ordered_json;

ordered_json workspace_get(AppState& state, const platform::Caller&) {
  std::vector<state::Studio> studios;
  state::Overrides overrides;
  state::Settings settings;
  {
    // All three records are copied under one lock, so they belong to the same moment. The JSON is
    // built after the release, and other commands wait only for the copying.
    const auto saved = lock_state(state);
    studios = saved->studios;
    overrides = saved->overrides;
    settings = saved->settings;
  }
  ordered_json studio_list = ordered_json::array();
  for (const state::Studio& studio : studios) {
    studio_list.push_back(state::record_json(studio));
  }
  return ordered_json{{"studios", std::move(studio_list)},
                      {"overrides", state::record_json(overrides)},
                      {"settings", state::record_json(settings)}};
}

ordered_json run_state_reset(AppState& state, const platform::Caller& caller) {
  const Parent parent = caller.label();
  const auto answer = state_reset(state, [&state, &parent] {
    return run_dialog(
        state, [&state, parent] { return confirm_state_reset_blocking(*state.shell, parent); });
  });
  // Null means the user declined. A text, even the empty one for a reset without a backup, means
  // the reset was done, so the two must stay distinct.
  return answer.is_string() ? ordered_json(answer.get<std::string>()) : ordered_json();
}

ordered_json data_reveal(AppState& state, const platform::Caller&) {
  // Opening the folder still works where making it fails (it may exist after all).
  [[maybe_unused]] const auto ignored = util::ensure_private_dir(state.data_dir);

  // A file that is not there cannot be shown selected; the folder is opened instead.
  std::error_code error;
  // With an error_code, neither this call nor `exists` throws on a file system failure; both lead
  // on to opening the folder.
  const auto file = std::filesystem::absolute(state.data_dir / state::kStateFileName, error);
  if (!error && std::filesystem::exists(file, error)) {
    try {
      state.shell->reveal_path(file);
      return nullptr;
    } catch (const platform::ShellError&) {
      // The folder is the next best thing.
    }
  }
  try {
    state.shell->open_path(state.data_dir);
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
  return nullptr;
}

}  // namespace fq::commands
