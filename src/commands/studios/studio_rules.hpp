#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fq::commands {

// The colours a studio may take, in the order the pages offer them.
inline constexpr std::array<std::string_view, 8> kStudioColors = {
    "indigo", "violet", "rose", "amber", "emerald", "teal", "sky", "slate"};

inline constexpr std::size_t kMaxStudios = 100;

// The name trimmed; it must have 1 to 48 characters and no control characters. Throws
// CommandError "studio name: 1 to 48 characters".
std::string check_studio_name(std::string_view name);

// Exactly one of kStudioColors, else CommandError "colour: one of indigo, violet, ...".
void check_studio_color(std::string_view color);

}  // namespace fq::commands
