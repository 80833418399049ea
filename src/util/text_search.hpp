#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fq::util {

// One text searched for in others, in time linear in the text searched however alike the two
// are: where a plain search starts over at each place a long text nearly occurs (a run of one
// letter searched for that run with one other letter at its end), this one never reads a
// character of the searched text twice, and skips ahead to the first letter wherever nothing
// is half matched yet.
class TextSearch {
 public:
  // The wanted text is not empty.
  explicit TextSearch(std::string wanted);

  const std::string& wanted() const { return wanted_; }
  std::size_t size() const { return wanted_.size(); }

  // Where the wanted text first occurs in `text` at or after `from`; npos when nowhere.
  std::size_t find_in(std::string_view text, std::size_t from = 0) const;

 private:
  std::string wanted_;
  // For each length of a matched start of the wanted text, the length of the longest start that
  // also ends it (and is shorter): how much of a match still stands after a mismatch.
  std::vector<std::size_t> fallback_;
};

}  // namespace fq::util
