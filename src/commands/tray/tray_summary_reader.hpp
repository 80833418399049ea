#pragma once

#include <nlohmann/json.hpp>

#include "tray/tray_summary.hpp"

namespace fq::commands {

// The summary the main page sends: every member optional (absent or null takes its default),
// members of other names ignored. Throws JsonReadError for a member of the wrong type and for
// an `attention` that is no unsigned 32-bit integer.
tray::TraySummary read_tray_summary(const nlohmann::json& value);

}  // namespace fq::commands
