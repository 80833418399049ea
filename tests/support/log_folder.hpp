#pragma once

#include <filesystem>

#include "logs/host_log.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// The log folder is fixed once per process, so every test that reads log files shares this
// one (home folder "/home/al") and writes or looks for its own lines.
inline const std::filesystem::path& test_log_folder() {
  static const TempDir dir;
  static const bool set = (logs::set_log_folder(dir.path(), "/home/al"), true);
  (void)set;
  return dir.path();
}

}  // namespace fq::testing
