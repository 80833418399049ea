#pragma once

#include <filesystem>
#include <optional>

#include "credentials/secret_store.hpp"
#include "state/saved_state.hpp"
#include "util/file_io.hpp"
#include "util/locked.hpp"

namespace fq::credentials {

// What the synchronisation reads and writes: the saved state (saved into the app data folder),
// the credentials folder and the home folder its key paths may start from, the credential
// store of earlier versions and the app-folder registry.
struct WorkspaceFiles {
  util::Locked<state::SavedState>& saved_state;
  const std::filesystem::path& data_dir;
  const std::filesystem::path& credentials_dir;
  const std::optional<std::filesystem::path>& home_dir;
  SecretStore& secret_store;
  const std::filesystem::path& registry_path;
};

// Brings the saved state in line with the files shared with the command-line tool, holding the
// saved-state lock throughout: keys of earlier versions move from the credential store into
// credential profiles, every profile store without an account gets one, the app folders come
// from the registry, and so do its hide marks. Everything else goes to the host log as a
// warning and the run goes on; only a failed save is answered (its text). Saves only when
// something changed.
util::ErrorText sync_workspace(const WorkspaceFiles& files);

// The run of start-up, after the read cache is pruned and before commands reach the state: a
// failure is only a warning in the host log, since the program starts anyway.
void sync_workspace_at_start(const WorkspaceFiles& files);

}  // namespace fq::credentials
