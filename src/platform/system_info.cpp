/*
 * Asks the kernel about the machine and the running program; a failed query yields a fallback
 * value.
 */
#include "platform/system_info.hpp"

#include <sys/utsname.h>

namespace fq::platform {

std::string machine_architecture() {
  utsname names{};
  if (::uname(&names) != 0) return "unknown";
  return names.machine;
}

std::optional<std::filesystem::path> executable_path() {
  std::error_code error;
  // Names the real file even when the program was started through PATH or a symlink.
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path;
}

}  // namespace fq::platform
