#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fq::util {

// The text as it is and in Unicode's composed and decomposed forms (NFC, NFD), each once: a name
// with an accented letter ("ö", or "o" and a combining diaeresis) may come back from another
// program in either form. Text that is not valid UTF-8 has only itself.
std::vector<std::string> composed_and_decomposed(std::string_view text);

// The text with every character outside ASCII as the JSON escape of its UTF-16 units ("\u00f6",
// or "\u00F6" with `upper_hex`). Invalid bytes stay as they are.
std::string unicode_escaped(std::string_view text, bool upper_hex);

}  // namespace fq::util
