/*
 * Gathers the state's stores and folders for the credentials code and reports a failed sync as
 * CommandError.
 */
#include "commands/workspace_sync.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"

namespace fq::commands {

credentials::WorkspaceFiles workspace_files(AppState& state) {
  // Filled by position; `secret_store` must be set, as it is dereferenced.
  return {state.saved_state, state.data_dir,      state.credentials_dir,
          state.home_dir,    *state.secret_store, state.registry_path};
}

void sync_workspace(AppState& state) {
  if (auto error = credentials::sync_workspace(workspace_files(state))) throw command_error(*error);
}

}  // namespace fq::commands
