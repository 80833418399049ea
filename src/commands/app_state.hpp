#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ai_fix/fix_run.hpp"
#include "ai_fix/fix_runs.hpp"
#include "ai_fix/run_records.hpp"
#include "cache/read_cache.hpp"
#include "commands/tool_session.hpp"
#include "credentials/secret_store.hpp"
#include "menu_panel/menu_panel.hpp"
#include "platform/runtime.hpp"
#include "platform/shell.hpp"
#include "state/saved_state.hpp"
#include "tool/sidecar_slot.hpp"
#include "tray/card_state.hpp"
#include "tray/tray_state.hpp"
#include "update/update_setup.hpp"
#include "util/locked.hpp"

namespace fq::commands {

using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The one shared state of the program, made by app/ and handed to every command.
struct AppState {
  // Held while a sidecar is started and greeted; see tool::sidecar_ensure.
  tool::SidecarSlot sidecar_slot;
  std::filesystem::path data_dir;
  util::Locked<state::SavedState> saved_state;
  std::filesystem::path credentials_dir;
  std::optional<std::filesystem::path> home_dir;
  // The system's credential store, where earlier versions kept store keys. Start-up puts the
  // desktop's store here; until then an empty one in memory.
  std::shared_ptr<credentials::SecretStore> secret_store =
      std::make_shared<credentials::MemorySecretStore>();
  std::filesystem::path registry_path;
  // The read cache's one connection; without one (before start-up opens it) every operation on
  // it fails with the database's misuse message.
  cache::ReadsCache reads_cache;
  // The program's running jobs, by job name, each in one place so that cancelling, quitting
  // and a second start of the same job all see it.
  util::Locked<std::map<std::string, CancelFlag>> download_jobs;
  // The tools a download job installs now: two jobs for one tool would race on replacing its
  // folder.
  util::Locked<std::set<std::string>> tools_installing;
  // Raised by `settings_set` when the saved update channel changes; the background update task
  // takes it (an exchange with false) and then looks for an update on the new channel at once.
  // Lives for the process only; it is never saved.
  std::atomic<bool> channel_switched{false};
  // The assistant fix runs: those at work, for `job_cancel`, the exit and a restart that waits
  // for them; the finished ones, each for one undo.
  ai_fix::FixRuns ai_fix_runs;
  // Held from an update's install until the restart into it, so that no second install begins
  // in between.
  std::mutex update_install_lock;
  // The clock of assistant fix runs; tests shorten it.
  ai_fix::RunLimits ai_fix_limits;
  // The assistant runs the end of the program cut short last time; set at start-up.
  std::vector<ai_fix::InterruptedRun> interrupted_fix_runs;
  // How the program updates itself; start-up adds its folders and restarter, tests their own.
  update::UpdateSetup updates = update::default_update_setup();

  // The desktop shell: windows, events, dialogs, opener. Set at start-up before any command.
  std::shared_ptr<platform::Shell> shell;
  tray::TrayState tray;
  tray::CardState card;
  menu_panel::MenuPanel menu_panel;
  // Requests to the command-line tool: through this state's sidecar unless a test replaces it.
  tool::ToolCall tool_call = commands::sidecar_tool_call(*this);
  // Asynchronous commands and blocking work. Keep it the last member: it ends first, waiting
  // for tasks that still use the members above.
  platform::Runtime runtime;
};

}  // namespace fq::commands
