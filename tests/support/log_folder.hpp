#pragma once

#include <filesystem>
#include <string>

#include "logs/host_log.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// Every test that reads log files shares this one folder (home folder "/home/al") and writes or
// looks for its own lines. Each call points the logs here again: tests run in one process, and
// another test may have pointed them elsewhere (setup does).
inline const std::filesystem::path& test_log_folder() {
  static const TempDir dir;
  logs::set_log_folder(dir.path(), "/home/al");
  return dir.path();
}

// What the shared host log gained while `run` ran.
template <class Run>
std::string logged_by(Run run) {
  const std::filesystem::path log = test_log_folder() / "host.log";
  const std::string before = read_file(log);
  run();
  return read_file(log).substr(before.size());
}

}  // namespace fq::testing
