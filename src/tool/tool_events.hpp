#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/shell.hpp"

namespace fq::tool {

inline constexpr const char* kProgressEvent = "sidecar-progress";
inline constexpr const char* kStoppedEvent = "sidecar-stopped";

// What the main window hears of the tool. A shell that cannot deliver an event (the window may
// be gone, at the program's exit among others) loses it, nothing more.

// {"params", "job"}, in that order; "job" only when the request had one.
void emit_sidecar_progress(platform::Shell& shell, const nlohmann::json& params,
                           const std::optional<std::string>& job);

// The tool the window was told runs has ended, crashed or stopped by the program; the next call
// that needs the tool starts a new one.
void emit_sidecar_stopped(platform::Shell& shell);

}  // namespace fq::tool
