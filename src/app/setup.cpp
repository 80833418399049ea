#include "app/setup.hpp"

#include <filesystem>

#include "ai_fix/run_records.hpp"
#include "app/auto_update_host.hpp"
#include "app/deep_links.hpp"
#include "app/entry.hpp"
#include "app/lifetime.hpp"
#include "app/start_at_logon.hpp"
#include "cache/read_cache.hpp"
#include "cache/reads_key_rule.hpp"
#include "cache/sqlite.hpp"
#include "commands/menu/menu_commands.hpp"
#include "commands/workspace_sync.hpp"
#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "credentials/private_files.hpp"
#include "downloads/staging.hpp"
#include "downloads/tools_folder.hpp"
#include "logs/host_log.hpp"
#include "menu_panel/native_menu.hpp"
#include "menu_panel/panel_windows.hpp"
#include "platform/linux/autostart.hpp"
#include "platform/system_info.hpp"
#include "platform/user_dirs.hpp"
#include "platform/window_state.hpp"
#include "registry/registry_document.hpp"
#include "state/load_state.hpp"
#include "state/save_state.hpp"
#include "state/shared_folders.hpp"
#include "tray/card.hpp"
#include "tray/card_window.hpp"
#include "tray/show_main_window.hpp"
#include "tray/tray_actions.hpp"
#include "tray/tray_menu.hpp"
#include "update/program_install.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"
#include "util/paths.hpp"
#include "util/private_folder.hpp"

namespace fq::app {
namespace {

// How often an installed update looks again whether it may restart.
constexpr std::chrono::seconds kRestartPause{2};

void log_start() {
  logs::host_log("info", std::string(config::kProductName) + " desktop " +
                             std::string(config::kVersion) + " starting (" +
                             std::string(platform::kOsName) + " " +
                             platform::machine_architecture() + ")");
}

void make_card_window(platform::Shell& shell) {
  try {
    shell.create_window(tray::card_window_options());
  } catch (const platform::ShellError& error) {
    logs::host_log("warn", std::string("tray card not created: ") + error.what());
  }
}

// The tray icon's clicks, its menu's items (the tray actions and "show-main") and a click on a
// notification, which leads back to the screen the notification was about.
void wire_tray(commands::AppState& state) {
  platform::Shell& shell = *state.shell;
  shell.set_tray_icon_event_handler([&state](const platform::TrayIconEvent& event) {
    tray::on_tray_icon_event(*state.shell, state.tray, state.card, commands::panel_host(state),
                             event);
  });
  shell.set_menu_event_handler([&state](const std::string& id) {
    tray::on_tray_menu_event(*state.shell, state.tray, id);
    on_menu_event_show_main(*state.shell, state.tray, id);
  });
  shell.set_notification_click_handler(
      [&state] { tray::show_main_window(*state.shell, state.tray); });
  // A tray that reports no clicks can open no panel: its icon's native menu is the only one.
  if (!shell.tray_reports_clicks()) {
    state.menu_panel.native = true;
    menu_panel::rebuild_native_tray_menu(shell, state.menu_panel);
  }
}

// A kill between an atomic write's temporary file and its rename leaves that file for good: a
// complete copy of what was written (a store key, the saved state), which nothing else removes.
// Only this program writes such names, and the single-instance lock says no other copy of it is
// writing now. The start removes them before anything writes those files again.
void remove_unfinished_saves(const std::filesystem::path& data_dir,
                             const state::SharedFolders& shared,
                             const std::optional<std::filesystem::path>& autostart_entry) {
  std::size_t removed = 0;
  if (!shared.credentials_dir.empty()) {
    removed += credentials::remove_unfinished_private_files(shared.credentials_dir);
  }
  removed += util::remove_unfinished_replacements(data_dir / state::kStateFileName);
  removed += util::remove_unfinished_replacements(data_dir / platform::kWindowStateFileName);
  if (!shared.registry_path.empty()) {
    removed += util::remove_unfinished_replacements(registry::registry_file(shared.registry_path));
  }
  if (autostart_entry) removed += util::remove_unfinished_replacements(*autostart_entry);
  if (removed > 0) {
    logs::host_log("info",
                   "unfinished saves of an earlier run removed: " + std::to_string(removed));
  }
}

// Where updates go and what a restart into one waits for. The restart itself is the
// program's (main), which owns the single-instance lock it lets go.
void prepare_updates(commands::AppState& state) {
  state.updates.install_root = update::install_root(state.data_dir);
  state.updates.running_program = platform::executable_path();
  state.updates.restarter.busy = [&state] {
    return !state.download_jobs.lock()->empty() || !state.ai_fix_runs.running.empty();
  };
  state.updates.restarter.pause = [&state] { return state.runtime.sleep_for(kRestartPause); };
}

// An earlier start, or an earlier version, may have left the data folder, its logs folder and
// the logs with the usual modes; they hold the user's saved state and what the program did. A
// data folder the user made a link (to another disk, say) is narrowed where it leads. Answers why
// a folder stays as it was, for the log once there is one.
util::ErrorText narrow_data_folder(const std::filesystem::path& data_dir) {
  std::error_code unknown;
  const bool linked =
      std::filesystem::is_symlink(std::filesystem::symlink_status(data_dir, unknown));
  std::error_code error;
  const std::filesystem::path folder =
      linked ? std::filesystem::canonical(data_dir, error) : data_dir;
  if (error) return "data folder left as it is: " + util::file_error_text(data_dir, error);
  if (auto refused = util::keep_folder_private(folder)) {
    return "data folder left as it is: " + *refused;
  }
  const std::filesystem::path logs = folder / "logs";
  std::error_code missing;
  if (!std::filesystem::exists(logs, missing)) return std::nullopt;
  if (auto refused = util::keep_folder_private(logs)) {
    return "logs folder left as it is: " + *refused;
  }
  util::narrow_own_files(logs);
  return std::nullopt;
}

}  // namespace

util::ErrorText setup(commands::AppState& state, const SetupOptions& options) {
  platform::Shell& shell = *state.shell;
  const auto data_dir = platform::app_data_folder();
  if (!data_dir) return "the app data folder cannot be resolved";
  const auto narrowing = narrow_data_folder(*data_dir);
  logs::set_log_folder(*data_dir / "logs", util::path_to_text(platform::home_folder()));
  // The main web view's own menus and shortcuts are off from its creation (its window options),
  // so there is nothing to post to it here.
  logs::install_log_panic();
  log_start();
  if (narrowing) logs::host_log("warn", *narrowing);
  if (const std::string drawing = shell.page_drawing(); !drawing.empty()) {
    logs::host_log("info", drawing);
  }

  const bool data_dir_ready = !util::ensure_private_dir(*data_dir);
  try {
    *state.reads_cache.lock() = cache::connect_reads_cache(*data_dir, data_dir_ready);
  } catch (const cache::SqliteError& error) {
    return error.what();
  }
  const auto home = platform::home_folder();
  const state::SharedFolders shared = state::shared_folders(home);
  if (shared.credentials_dir.empty()) logs::host_log("warn", state::kNoCredentialsFolder);
  if (shared.registry_path.empty()) logs::host_log("warn", state::kNoRegistry);
  const auto autostart_entry = platform::linux_desktop::autostart_file_path();
  remove_unfinished_saves(*data_dir, shared, autostart_entry);

  state::SavedState saved = state::load_saved_state(*data_dir);
  const std::uint32_t keep_days = saved.settings.cache.keep_days;

  state.data_dir = *data_dir;
  *state.saved_state.lock() = std::move(saved);
  state.credentials_dir = shared.credentials_dir;
  state.home_dir = home;
  if (options.secret_store) state.secret_store = options.secret_store;
  state.registry_path = shared.registry_path;

  if (auto error = cache::drop_reads_of_older_key_rule(state.reads_cache)) {
    logs::host_log("warn", "stored reads of an older version not dropped: " + *error);
  }
  cache::prune_reads(state.reads_cache, keep_days);
  downloads::remove_stale_staging(downloads::tools_folder(state.data_dir));
  state.interrupted_fix_runs = ai_fix::report_interrupted_runs(state.data_dir);
  credentials::sync_workspace_at_start(commands::workspace_files(state));
  switch_on_start_at_logon(autostart_entry, platform::executable_path());

  *state.menu_panel.nodes.lock() = tray::normalized_tray_menu(tray::TraySummary{});
  try {
    shell.create_tray_icon({std::string(config::kMainWindow), std::string(config::kProductName)});
  } catch (const platform::ShellError& error) {
    return error.what();
  }
  wire_tray(state);
  menu_panel::restore_pinned_panels(commands::panel_host(state));
  make_card_window(shell);
  if (!has_hidden_flag(options.args)) tray::show_main_window(shell, state.tray);
  prepare_updates(state);
  start_auto_update(state);

  shell.listen_deep_links(
      [&state](const std::string& payload) { on_deep_link_event(state, payload); });
  if (const auto links = shell.start_deep_links(); !links.empty()) {
    handle_deep_links(state, links);
  }
  return std::nullopt;
}

}  // namespace fq::app
