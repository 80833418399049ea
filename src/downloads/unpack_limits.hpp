#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "util/file_io.hpp"

namespace fq::downloads {

// What an archive may unpack to: the tools need a fraction of it, and a small download that
// unpacks to far more (or to a flood of entries) must not fill the disk on its way in.
struct UnpackLimits {
  std::uint64_t bytes = std::uint64_t{2} << 30;
  std::uint64_t entries = 20'000;
};

// Counts an archive's entries and bytes against the limits; the first text past a limit says
// which one.
class UnpackTally {
 public:
  explicit UnpackTally(UnpackLimits limits) : limits_(limits) {}

  [[nodiscard]] util::ErrorText add_entry();
  // Counts as an entry each folder the path makes on its way that no earlier path made: "a/b/c"
  // makes "a" and "a/b", and so does the folder entry "a/b/" ("/" and "\" both separate). A few
  // entries with deep paths would otherwise make folders by the ten thousand.
  [[nodiscard]] util::ErrorText add_folders(std::string_view path);
  [[nodiscard]] util::ErrorText add_bytes(std::uint64_t bytes);
  bool exceeded() const { return exceeded_; }

 private:
  UnpackLimits limits_;
  std::uint64_t entries_ = 0;
  std::uint64_t bytes_ = 0;
  bool exceeded_ = false;
  // Each folder met so far by its parent's number (0: the top) and its name, to its own number;
  // a name is kept once, however many paths pass through its folder.
  std::map<std::pair<std::uint64_t, std::string>, std::uint64_t> folders_;
};

}  // namespace fq::downloads
