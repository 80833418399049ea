/*
 * Spawn functions return their error number instead of setting errno, so the result itself is
 * translated.
 */
#include "platform/spawn_settings.hpp"

#include "platform/caller.hpp"
#include "util/os_error.hpp"

namespace fq::platform {

void check_spawn_result(int result) {
  if (result != 0) throw ShellError(util::os_error_text(result));
}

}  // namespace fq::platform
