#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fq::util {

// Known key bodies, found again in a text by any kWindow consecutive characters of theirs, however
// the text wraps, indents or escapes them (see KeyBodyReader). A run that long of a key's random
// characters is that key; a shorter one, like the end of a key's last line, may be chance.
class KeyBodyIndex {
 public:
  static constexpr std::size_t kWindow = 24;

  // A body shorter than kWindow is not kept.
  void add(std::string_view body);
  bool empty() const { return windows_.empty(); }

  // The spans [begin, end) of the text that carry pieces of known bodies, overlapping and
  // touching pieces merged, in order. Linear in the text's length.
  std::vector<std::pair<std::size_t, std::size_t>> find(std::string_view text) const;

 private:
  std::unordered_set<std::string> windows_;   // every kWindow-character piece of every body
  std::unordered_set<std::uint64_t> hashes_;  // their rolling hashes, checked first
};

}  // namespace fq::util
