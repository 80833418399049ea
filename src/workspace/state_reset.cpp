/*
 * Puts the saved state back to its defaults after the user confirms, keeping the old file under a
 * new name. The question is asked before the lock is taken; from then on the backup, the change in
 * memory and the save run under one lock. Null means the user declined, while an empty string
 * means the reset ran with no old file to keep.
 */
#include "workspace/state_reset.hpp"

#include <sys/stat.h>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "logs/host_log.hpp"
#include "util/file_ops.hpp"
#include "util/paths.hpp"
#include "util/time_text.hpp"
#include "workspace/save_state.hpp"
#include "workspace/save_state_or_fail.hpp"

namespace fq::workspace {
namespace {

// A CommandError passes through unchanged; other standard exceptions become one, so callers handle
// a single error type.
bool ask(const ConfirmStateReset& confirm) {
  try {
    return confirm();
  } catch (const commands::CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw commands::command_error_from(error);
  }
}

}  // namespace

nlohmann::json state_reset(commands::AppState& state, const platform::Caller& caller,
                           const ConfirmStateReset& confirm) {
  commands::ensure_main_page(caller);
  if (!ask(confirm)) return nullptr;

  auto saved = commands::lock_state(state);
  const std::filesystem::path file = state.data_dir / kStateFileName;
  std::optional<std::filesystem::path> backup;
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    // The old file is moved aside before memory changes, so a failed rename ends the reset with
    // the state untouched.
    backup =
        state.data_dir / (std::string(kStateFileName) + ".reset-" + util::file_stamp() + ".bak");
    // A second reset within the same second must not replace the first one's backup.
    if (auto error = util::rename_exclusive(file, *backup)) throw commands::command_error(*error);
  }

  *saved = saved_state_default();
  save_state_or_fail(state, *saved);

  const std::string shown =
      backup ? util::display_path(*util::path_to_text(backup), util::path_to_text(state.home_dir))
             : std::string();
  logs::host_log("warn", "saved state reset from the error screen; backup: " + shown);
  return shown;
}

}  // namespace fq::workspace
