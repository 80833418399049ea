#pragma once

#include "commands/app_state.hpp"

namespace fq::workspace {

// Brings the saved state in line with the files shared with the command-line tool, holding the
// saved-state lock throughout: keys of earlier versions move from the credential store into
// credential profiles, every profile store without an account gets one, the app folders come
// from the registry, and so do its hide marks. Everything else goes to the host log as a
// warning and the run goes on; only a failed save throws (CommandError). Saves only when
// something changed.
void sync_workspace(commands::AppState& state);

// The run of start-up, after the read cache is pruned and before commands reach the state: a
// failure is only a warning in the host log, since the program starts anyway.
void sync_workspace_at_start(commands::AppState& state);

}  // namespace fq::workspace
