#pragma once

#include <cstdint>
#include <string>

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
  [[nodiscard]] util::ErrorText add_bytes(std::uint64_t bytes);
  bool exceeded() const { return exceeded_; }

 private:
  UnpackLimits limits_;
  std::uint64_t entries_ = 0;
  std::uint64_t bytes_ = 0;
  bool exceeded_ = false;
};

}  // namespace fq::downloads
