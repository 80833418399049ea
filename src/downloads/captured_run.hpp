#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/child_process.hpp"
#include "util/or_error.hpp"

namespace fq::downloads {

struct CapturedRun {
  platform::ExitStatus status;
  std::string output;
  std::string errors;
  bool timed_out = false;  // ended by us at the time limit
};

// Runs the program with an empty input, collecting both outputs, until it ends or the time
// limit (none: no limit) passes. Fails with the system's text when it cannot be started.
util::OrError<CapturedRun> run_captured(const platform::ChildCommand& command,
                                        std::optional<std::chrono::milliseconds> time_limit);

}  // namespace fq::downloads
