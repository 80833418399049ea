#pragma once

#include "platform/shell.hpp"

namespace fq::tool {

inline constexpr const char* kStoppedEvent = "sidecar-stopped";

// Tells the main window that the tool it was told runs has ended, crashed or stopped by the
// program; the next call that needs the tool starts a new one. Without a window nothing is told.
void emit_sidecar_stopped(platform::Shell& shell);

}  // namespace fq::tool
