#include "platform/system_info.hpp"

#include <sys/utsname.h>

namespace fq::platform {

std::string machine_architecture() {
  utsname names{};
  if (::uname(&names) != 0) return "unknown";
  return names.machine;
}

}  // namespace fq::platform
