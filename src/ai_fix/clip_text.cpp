/*
 * Works in an order that counts: controls become spaces first, so that line feeds at the ends can
 * be trimmed, and only the trimmed text is measured against the limit.
 */
#include "ai_fix/clip_text.hpp"

#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::ai_fix {
namespace {

// C0 controls and DEL are one byte; the C1 controls U+0080 to U+009F are 0xC2 0x80..0x9F.
std::string controls_as_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      out += ' ';
    } else if (byte == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80) {
      out += ' ';
      // The pair 0xC2 0x85 becomes one space, while 0xC2 0xA9 is kept.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string clip_text(std::string_view text, std::size_t limit) {
  const std::string spaced = controls_as_spaces(text);
  const std::string_view trimmed = util::trim_white_space(spaced);
  if (util::count_scalars(trimmed) <= limit) return std::string(trimmed);
  // The dots come on top of the limit: "abcde" with limit 3 gives "abc...".
  return std::string(util::first_scalars(trimmed, limit)) + "...";
}

}  // namespace fq::ai_fix
