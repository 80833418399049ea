/*
 * Registers the window's reset, settings, snapshot, cache and data-folder commands. Apart from the
 * reset, the handlers are entered in the table directly; the reset needs an adapter that supplies
 * its confirmation dialog.
 */
#include "workspace/workspace_commands.hpp"

#include "commands/dialogs.hpp"
#include "workspace/cache_commands.hpp"
#include "workspace/settings_commands.hpp"
#include "workspace/state_reset.hpp"

namespace fq::workspace {
namespace {

using nlohmann::ordered_json;

ordered_json run_state_reset(commands::AppState& state, const platform::Caller& caller,
                             const commands::Args&) {
  const commands::Parent parent = caller.label();
  // The dialog is passed as a callback, so state_reset decides when it opens: after its page check
  // and before it locks the saved state.
  const auto answer = state_reset(state, caller, [&state, &parent] {
    return commands::run_dialog(state, [&state, parent] {
      return commands::confirm_state_reset_blocking(*state.shell, parent);
    });
  });
  // Keeps the two outcomes apart: null when the user declined, text when the reset ran, even if
  // that text is empty.
  return answer.is_string() ? ordered_json(answer.get<std::string>()) : ordered_json();
}

// state_reset waits for the user's answer and is the one async entry.
constexpr commands::CommandSpec kWorkspaceCommands[] = {
    {"state_reset", commands::CommandKind::async, run_state_reset},
    {"settings_set", commands::CommandKind::sync, settings_set},
    {"workspace_get", commands::CommandKind::sync, workspace_get},
    {"cache_get", commands::CommandKind::sync, cache_get},
    {"cache_info", commands::CommandKind::sync, cache_info},
    {"cache_clear", commands::CommandKind::sync, cache_clear},
    {"data_reveal", commands::CommandKind::sync, data_reveal},
};

}  // namespace

void add_workspace_commands(commands::CommandTable& table) {
  table.add(kWorkspaceCommands);
}

}  // namespace fq::workspace
