#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "downloads/tool_manifest.hpp"

namespace fq::commands {

// [FFmpeg, Chrome for Testing], each {"tool", "available", "version", "size", "license",
// "licenseUrl", "source", "installed", "folder"} in that order.
nlohmann::ordered_json tools_info(const downloads::Manifest& manifest,
                                  const std::filesystem::path& tools);

}  // namespace fq::commands
