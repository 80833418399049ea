/*
 * Moves the saved state file aside and starts again from the defaults once the user has confirmed.
 * The question comes before the StateEdit takes the saved-state lock, so an open dialog holds up
 * no other command. The rename, the new record and the save then happen under that one lock.
 */
#include "commands/state/state_reset.hpp"

#include <sys/stat.h>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/state_edit.hpp"
#include "logs/host_log.hpp"
#include "state/save_state.hpp"
#include "util/file_io.hpp"
#include "util/paths.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

// A CommandError passes unchanged and other standard exceptions are turned into one, so the
// command's caller has a single type to handle.
bool ask(const ConfirmStateReset& confirm) {
  try {
    return confirm();
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw command_error_from(error);
  }
}

}  // namespace

nlohmann::json state_reset(AppState& state, const ConfirmStateReset& confirm) {
  if (!ask(confirm)) return nullptr;

  StateEdit edit(state);
  const std::filesystem::path file = state.data_dir / state::kStateFileName;
  std::optional<std::filesystem::path> backup;
  struct stat info {};
  // With no file there is nothing to move: `backup` stays empty and the answer is "", unlike the
  // null of a declined reset.
  if (::stat(file.c_str(), &info) == 0) {
    backup = state.data_dir /
             (std::string(state::kStateFileName) + ".reset-" + util::file_stamp() + ".bak");
    // A second reset within the same second must not replace the first one's backup.
    if (auto error = util::rename_exclusive(file, *backup)) throw command_error(*error);
  }

  *edit = state::saved_state_default();
  edit.save();

  const std::string shown =
      backup ? util::display_path(*util::path_to_text(backup), util::path_to_text(state.home_dir))
             : std::string();
  logs::host_log("warn", "saved state reset from the error screen; backup: " + shown);
  return shown;
}

}  // namespace fq::commands
