#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/shell.hpp"

namespace fq::tool {

inline constexpr const char* kProgressEvent = "sidecar-progress";

// {"params", "job"} to the main window, in that order; "job" only when the request had one.
// A shell that cannot deliver it loses the event, nothing more.
void emit_sidecar_progress(platform::Shell& shell, const nlohmann::json& params,
                           const std::optional<std::string>& job);

}  // namespace fq::tool
