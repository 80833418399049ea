#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/state/state_commands.hpp"
#include "commands/state_edit.hpp"
#include "commands/workspace_sync.hpp"

namespace fq::commands {
namespace {

// Keys of earlier versions that never moved into a profile would come back with the next
// synchronisation; the reset forgets them too. A failure leaves the saved state untouched.
void delete_unmoved_keys(AppState& state, const state::SavedState& saved) {
  for (const state::Account& account : saved.accounts) {
    if (account.profile) continue;
    if (auto error = state.secret_store->remove(account.id)) throw command_error(*error);
  }
}

}  // namespace

nlohmann::ordered_json app_reset(AppState& state, const platform::Caller& caller) {
  platform::Shell& shell = *state.shell;
  const bool confirmed = run_dialog(state, [&shell, parent = caller.label()] {
    return confirm_app_reset_blocking(shell, parent);
  });
  if (!confirmed) return false;

  {
    StateEdit edit(state);
    delete_unmoved_keys(state, *edit);
    *edit = state::saved_state_default();
    edit.save();
  }
  if (auto error = cache::clear_reads(state.reads_cache)) throw command_error(*error);
  sync_workspace(state);
  return true;
}

}  // namespace fq::commands
