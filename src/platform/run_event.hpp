#pragma once

#include <functional>
#include <optional>

namespace fq::platform {

// What the shell's event loop reports about its own end.
struct RunEvent {
  enum class Kind {
    exit_requested,  // may the program end? `code` is the exit code asked for, if any
    exit,            // the loop is ending
  };
  Kind kind = Kind::exit_requested;
  std::optional<int> code;
};

// Called on the main thread for each run event; for an exit request, true lets it through.
using RunEventHandler = std::function<bool(const RunEvent&)>;

}  // namespace fq::platform
