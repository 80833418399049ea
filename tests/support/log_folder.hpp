#pragma once

#include <filesystem>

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

}  // namespace fq::testing
