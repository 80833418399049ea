#include "workspace/app_reset.hpp"

#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/guard.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/save_state.hpp"
#include "workspace/save_state_or_fail.hpp"
#include "workspace/sync_workspace.hpp"

namespace fq::workspace {
namespace {

using commands::AppState;
using nlohmann::ordered_json;

// Keys of earlier versions that never moved into a profile would come back with the next
// synchronisation; the reset forgets them too. A failure leaves the saved state untouched.
void delete_unmoved_keys(AppState& state, const SavedState& saved) {
  for (const Account& account : saved.accounts) {
    if (account.profile) continue;
    if (auto error = state.secret_store->remove(account.id)) throw commands::command_error(*error);
  }
}

ordered_json app_reset(AppState& state, const platform::Caller& caller, const commands::Args&) {
  commands::ensure_main_page(caller);
  platform::Shell& shell = *state.shell;
  const bool confirmed = commands::run_dialog(state, [&shell, parent = caller.label()] {
    return commands::confirm_app_reset_blocking(shell, parent);
  });
  if (!confirmed) return false;

  {
    auto saved = commands::lock_state(state);
    delete_unmoved_keys(state, *saved);
    *saved = saved_state_default();
    save_state_or_fail(state, *saved);
  }
  if (auto error = clear_reads(state.reads_cache)) throw commands::command_error(*error);
  sync_workspace(state);
  return true;
}

constexpr commands::CommandSpec kAppResetCommand[] = {
    {"app_reset", commands::CommandKind::async, app_reset},
};

}  // namespace

void add_app_reset_command(commands::CommandTable& table) {
  table.add(kAppResetCommand);
}

}  // namespace fq::workspace
