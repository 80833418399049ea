#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace fq::util {

// The first scalar of valid, non-empty UTF-8 text, and its length in bytes.
std::pair<char32_t, std::size_t> next_scalar(std::string_view text);

void append_scalar(std::string& text, char32_t scalar);

// U+0000 to U+001F and U+007F to U+009F.
constexpr bool is_control_scalar(char32_t c) {
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// The Unicode White_Space property.
constexpr bool is_white_space_scalar(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Letters and digits of every script, as the C library's Unicode tables know them; without
// those tables only ASCII ones.
bool is_letter_or_digit(char32_t c);

// The lower-case form by the same tables (ASCII only without them).
char32_t to_lower_scalar(char32_t c);

}  // namespace fq::util
