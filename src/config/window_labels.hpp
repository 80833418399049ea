#pragma once

#include <string_view>

namespace fq::config {

// The labels by which the program, its capability files and its pages name the windows.
inline constexpr std::string_view kMainWindow = "main";
inline constexpr std::string_view kCardWindow = "card";
// Menu panels are "menu-1", "menu-2", ...; a grant for "menu-*" covers them all.
inline constexpr std::string_view kMenuWindowPrefix = "menu-";
inline constexpr std::string_view kMenuWindowPattern = "menu-*";

}  // namespace fq::config
