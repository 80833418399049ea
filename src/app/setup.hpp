#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/app_state.hpp"
#include "credentials/secret_store.hpp"
#include "util/file_io.hpp"

namespace fq::app {

struct SetupOptions {
  std::vector<std::string> args;  // the whole command line, program path first
  // Where keys of earlier versions are looked for: the desktop's credential store.
  std::shared_ptr<credentials::SecretStore> secret_store;
};

// The start-up hook, run once on the main thread when the loop is ready and the main window
// exists, with `state` holding the shell. Fixes the app data, log, credentials and registry
// folders, opens the read cache, loads the saved state, syncs accounts and app folders with the
// tool's files, switches start at logon on, builds the tray menu, makes the tray icon with its
// handlers and the hidden card, shows the
// main window unless an argument is "--hidden", starts the background update task, then
// listens for deep links and handles those the program was started with. Answers why it failed (the
// app data folder is unknown, neither read-cache database opens, the tray icon cannot be made);
// every other problem is logged and the start goes on.
[[nodiscard]] util::ErrorText setup(commands::AppState& state, const SetupOptions& options);

}  // namespace fq::app
