#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/saved_state.hpp"

namespace fq::state {

// A copy of "state.json" kept in the app data folder, or why none could be made.
struct StateCopy {
  std::optional<std::filesystem::path> path;
  std::string failure;
};

// Copies "state.json" to NAME in the same folder. Something that already exists under that
// name is never replaced: it is taken as the copy.
StateCopy copy_state_file(const std::filesystem::path& data_dir, const std::string& name);

struct LogLine {
  std::string level;
  std::string message;

  bool operator==(const LogLine&) const = default;
};

// The record loading gives and the host-log lines that report it, in their order.
struct StateLoad {
  SavedState state;
  std::vector<LogLine> log;
};

// Loads "state.json" of the app data folder; never fails. A file that cannot be read, or is not
// a JSON object, is kept aside under "state.json.unreadable-<stamp>" and the program starts
// from the default record. A file of format 0 or 1 is copied to "state.json.v<N>.bak" and
// written back converted; a file of a newer format is read as far as it is understood and
// copied to "state.json.v<N>.bak"; a file read only in part is copied under the unreadable
// name. Copies that already exist are never replaced.
StateLoad load_state_file(const std::filesystem::path& data_dir);

// load_state_file, with its lines written to "host.log". Called once at start-up.
SavedState load_saved_state(const std::filesystem::path& data_dir);

}  // namespace fq::state
