#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fq::tray {

// A text made fit for one line of a menu or a tooltip: control characters become spaces, runs
// of white space become one space (none at the ends), and a text longer than `n` characters is
// cut to n - 1 of them followed by "…".
std::string cut_label(std::string_view text, std::size_t n);

// The text without control characters (line breaks and tabs included), at most `n` characters.
std::string strip_control_chars(std::string_view text, std::size_t n);

}  // namespace fq::tray
