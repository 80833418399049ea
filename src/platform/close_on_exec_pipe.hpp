#pragma once

#include "util/unique_fd.hpp"

namespace fq::platform {

struct Pipe {
  util::UniqueFd read;
  util::UniqueFd write;
};

// Close-on-exec from birth: a child started by another thread at the same moment must not
// inherit our ends, or the pipe would never report its end. Throws ShellError.
Pipe make_pipe();

}  // namespace fq::platform
