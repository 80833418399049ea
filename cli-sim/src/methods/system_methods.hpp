#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "system.tools": the local tools the tool uses (ffmpeg, ffprobe, Chrome for Testing, git, adb,
// Xcode, simctl) as the sample machine of data/tools.json has them, with its Android SDK. The
// program's own downloads count through FERROQUILL_TOOL_PATH and FERROQUILL_CHROME.
nlohmann::json system_tools(Call& call);

// "system.methods": every method with its arguments.
nlohmann::json system_methods(Call& call);

}  // namespace fq::clisim
