#pragma once

#include "credentials/sync_workspace.hpp"

namespace fq::commands {

struct AppState;

// The files of this state that the synchronisation with the command-line tool works on.
credentials::WorkspaceFiles workspace_files(AppState& state);

// `credentials::sync_workspace` for command bodies: a failed save throws CommandError with its
// text.
void sync_workspace(AppState& state);

}  // namespace fq::commands
