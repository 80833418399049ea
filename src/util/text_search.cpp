/*
 * Knuth-Morris-Pratt search: the constructor builds a table from the wanted text alone, and
 * find_in uses it after a mismatch to keep what still matches instead of stepping back in the
 * searched text.
 */
#include "util/text_search.hpp"

#include <cstring>
#include <utility>

namespace fq::util {

TextSearch::TextSearch(std::string wanted) : wanted_(std::move(wanted)), fallback_(wanted_.size()) {
  std::size_t standing = 0;
  // For "aabaaa" the table becomes 0 1 0 1 2 2: at the last letter the start "aa" cannot grow, so
  // the shorter "a" is tried and grows to 2.
  for (std::size_t at = 1; at < wanted_.size(); ++at) {
    while (standing > 0 && wanted_[at] != wanted_[standing]) standing = fallback_[standing - 1];
    if (wanted_[at] == wanted_[standing]) ++standing;
    fallback_[at] = standing;
  }
}

std::size_t TextSearch::find_in(std::string_view text, std::size_t from) const {
  std::size_t matched = 0;
  std::size_t at = from;
  while (at < text.size()) {
    if (matched == 0) {
      if (text.size() - at < wanted_.size()) break;
      const void* first = std::memchr(text.data() + at, wanted_[0], text.size() - at);
      if (!first) break;
      at = static_cast<std::size_t>(static_cast<const char*>(first) - text.data()) + 1;
      matched = 1;
    } else if (text[at] == wanted_[matched]) {
      ++at;
      ++matched;
    } else {
      // `at` stays put, so the same character is tried against the shorter start.
      matched = fallback_[matched - 1];
      continue;
    }
    if (matched == wanted_.size()) return at - matched;
  }
  return std::string_view::npos;
}

}  // namespace fq::util
