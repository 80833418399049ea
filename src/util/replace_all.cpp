/*
 * Copies the text piece by piece into a new string, putting the replacement where each match
 * stood.
 */
#include "util/replace_all.hpp"

namespace fq::util {

std::string replace_all(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
    out.append(text.substr(from, at - from));
    out += with;
    // Continuing behind the match keeps matches from overlapping: "aaa" holds "aa" once.
    from = at + what.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace fq::util
