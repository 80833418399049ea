/*
 * Reads the target of Linux's /proc/self/exe link through the overload that reports an error code,
 * so a failure surfaces as ShellError.
 */
#include "platform/own_executable.hpp"

#include <system_error>

#include "platform/caller.hpp"
#include "util/os_error.hpp"

namespace fq::platform {

std::filesystem::path own_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw ShellError(util::os_error_text(error));
  return path;
}

}  // namespace fq::platform
