/*
 * Opens a pipe and hands each descriptor to its own UniqueFd; a failed call throws before anything
 * is owned.
 */
#include "platform/close_on_exec_pipe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/caller.hpp"
#include "util/os_error.hpp"

namespace fq::platform {

Pipe make_pipe() {
  std::array<int, 2> fds{};
  // pipe2 sets the flag while opening; a separate fcntl would leave a gap for another thread's
  // fork.
  if (::pipe2(fds.data(), O_CLOEXEC) != 0) throw ShellError(util::os_error_text(errno));
  return {util::UniqueFd(fds[0]), util::UniqueFd(fds[1])};
}

}  // namespace fq::platform
