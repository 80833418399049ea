#include "util/utf8.hpp"

#include <cstdint>
#include <utility>

namespace fq::util {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

struct Scalar {
  std::size_t length = 0;  // 0 when the text does not start with a well-formed sequence
  std::uint32_t value = 0;
};

// The well-formed sequence at the start of text (overlong forms, surrogates and values above
// U+10FFFF are not).
Scalar decode(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  std::uint32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!is_continuation(byte(i))) return {};
    value = (value << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return {};
  return {length, value};
}

// The direction controls and marks (the Arabic letter mark among them), the line and paragraph
// separators, and the format characters that show as nothing: the soft hyphen, the Mongolian
// vowel separator, the zero-width space, the word joiner and invisible operators, the byte order
// mark, the interlinear annotation marks, the shorthand and musical format controls, and the
// Hangul fillers. The zero-width joiner and non-joiner are not among them: words in Persian and
// emoji need them.
constexpr std::pair<std::uint32_t, std::uint32_t> kHiddenRanges[] = {
    {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x180E, 0x180E},   {0x200B, 0x200B},
    {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F},   {0x3164, 0x3164},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
};

bool is_hidden(std::uint32_t value) {
  for (const auto& [first, last] : kHiddenRanges) {
    if (value >= first && value <= last) return true;
  }
  return false;
}

}  // namespace

std::size_t scalar_length(std::string_view text) {
  return text.empty() ? 0 : decode(text).length;
}

bool is_valid_utf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = scalar_length(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string to_utf8_lossy(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = scalar_length(text);
    if (length == 0) {
      out += kReplacement;
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

std::size_t count_scalars(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!is_continuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string_view first_scalars(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_continuation(static_cast<unsigned char>(text[i])) && seen++ == count) {
      return text.substr(0, i);
    }
  }
  return text;
}

std::string_view last_scalars(std::string_view text, std::size_t count) {
  const std::size_t total = count_scalars(text);
  if (total <= count) return text;
  const std::string_view dropped = first_scalars(text, total - count);
  return text.substr(dropped.size());
}

bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

bool has_direction_or_hidden_character(std::string_view text) {
  while (!text.empty()) {
    const Scalar scalar = decode(text);
    if (scalar.length > 0 && is_hidden(scalar.value)) return true;
    text.remove_prefix(scalar.length > 0 ? scalar.length : 1);
  }
  return false;
}

std::string quoted_name(std::string_view text) {
  const std::string readable = to_utf8_lossy(text);
  if (count_scalars(readable) <= kMaxQuotedScalars) return readable;
  return std::string(first_scalars(readable, kMaxQuotedScalars)) + "\u2026";
}

}  // namespace fq::util
