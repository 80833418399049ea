#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fq::ai_fix {

// One short line for a prompt or a progress event: control characters become spaces, white
// space is trimmed, and a text longer than `limit` characters keeps its first `limit` followed
// by "...". Takes valid UTF-8.
std::string clip_text(std::string_view text, std::size_t limit);

}  // namespace fq::ai_fix
