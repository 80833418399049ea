/*
 * Fits text to a length counted in Unicode scalars, not bytes. Both functions first repair invalid
 * UTF-8, so that stepping and cutting never split a character.
 */
#include "tray/menu_text.hpp"

#include "util/scalars.hpp"
#include "util/utf8.hpp"

namespace fq::tray {

std::string cut_label(std::string_view text, std::size_t n) {
  const std::string valid = util::to_utf8_lossy(text);
  std::string joined;
  std::size_t count = 0;
  bool space_pending = false;
  for (std::string_view rest = valid; !rest.empty();) {
    const auto [scalar, length] = util::next_scalar(rest);
    if (util::is_control_scalar(scalar) || util::is_white_space_scalar(scalar)) {
      // The space is held back until another visible character follows, which drops white space at
      // both ends: " a \n b " becomes "a b".
      space_pending = !joined.empty();
    } else {
      if (space_pending) {
        joined += ' ';
        ++count;
        space_pending = false;
      }
      joined.append(rest.substr(0, length));
      ++count;
    }
    rest.remove_prefix(length);
  }
  if (count <= n) return joined;
  if (n == 0) return {};
  // The ellipsis takes one of the n places: "abcdef" with n = 4 becomes "abc" and the ellipsis.
  std::string cut(util::first_scalars(joined, n - 1));
  cut += "\u2026";
  return cut;
}

std::string strip_control_chars(std::string_view text, std::size_t n) {
  const std::string valid = util::to_utf8_lossy(text);
  std::string kept;
  std::size_t count = 0;
  // Control characters are dropped without a space in their place and do not count towards n:
  // "a\nb" becomes "ab".
  for (std::string_view rest = valid; !rest.empty() && count < n;) {
    const auto [scalar, length] = util::next_scalar(rest);
    if (!util::is_control_scalar(scalar)) {
      kept.append(rest.substr(0, length));
      ++count;
    }
    rest.remove_prefix(length);
  }
  return kept;
}

}  // namespace fq::tray
