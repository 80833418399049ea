#pragma once

#include <span>

namespace fq::downloads {

// The tool manifest's text as built into the program (src/downloads/tool_manifest.json).
std::span<const unsigned char> tool_manifest_bytes();

}  // namespace fq::downloads
