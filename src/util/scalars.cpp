/*
 * Converts between UTF-8 bytes and Unicode scalars and classifies scalars by the C library's
 * tables. The tables come from one shared locale, loaded on first use; ASCII is handled without
 * it.
 */
#include "util/scalars.hpp"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace fq::util {
namespace {

locale_t unicode_locale() {
  // Null when the system lacks this locale; the callers test for that and fall back to ASCII
  // rules.
  static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return unicode;
}

}  // namespace

std::pair<char32_t, std::size_t> next_scalar(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
  // bytes E2 82 AC start with 2, then give 0x82 and 0x20AC.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length && i < text.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return {value, std::min(length, text.size())};
}

// The reverse of next_scalar: U+00E9 becomes C3 A9, with the upper bits in the lead byte and six
// in each byte after it.
void append_scalar(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_letter_or_digit(char32_t c) {
  if (c < 0x80 || !unicode_locale()) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
  return ::iswalnum_l(static_cast<wint_t>(c), unicode_locale()) != 0;
}

char32_t to_lower_scalar(char32_t c) {
  if (c < 0x80 || !unicode_locale()) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
  return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), unicode_locale()));
}

}  // namespace fq::util
