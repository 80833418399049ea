#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.hpp"
#include "platform/shell.hpp"
#include "sidecar/sidecar_slot.hpp"
#include "util/locked.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/saved_state.hpp"

namespace fq::commands {

using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The one shared state every command is handed.
struct AppState {
  // Held while a sidecar is started and greeted; see sidecar::sidecar_ensure.
  sidecar::SidecarSlot sidecar_slot;
  std::filesystem::path data_dir;
  util::Locked<workspace::SavedState> saved_state;
  std::filesystem::path credentials_dir;
  std::optional<std::filesystem::path> home_dir;
  std::filesystem::path registry_path;
  // The read cache's one connection; without one (before start-up opens it) every operation on
  // it fails with the database's misuse message.
  workspace::ReadsCache reads_cache;
  util::Locked<std::map<std::string, CancelFlag>> download_jobs;

  // The desktop shell: windows, events, dialogs, opener. Set at start-up before any command.
  std::shared_ptr<platform::Shell> shell;
  // Asynchronous commands and blocking work. Keep it the last member: it ends first, waiting
  // for tasks that still use the members above.
  platform::Runtime runtime;
};

}  // namespace fq::commands
