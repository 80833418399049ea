#pragma once

#include <string_view>

namespace fq::util {

// True for a text that is empty or made only of characters with the Unicode White_Space
// property (ASCII blanks, no-break spaces, the typographic spaces, line and paragraph
// separators, the ideographic space).
bool is_blank(std::string_view text);

// The text without the white-space characters at its end.
std::string_view trim_end(std::string_view text);

// The text without the White_Space characters at its start and its end.
std::string_view trim_white_space(std::string_view text);

}  // namespace fq::util
