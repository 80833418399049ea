#pragma once

#include <cstdint>
#include <string>

namespace fq::testing {

// One fixed moment for tests that stamp or age records, in seconds and as the records write it.
inline constexpr std::uint64_t kNow = 1765650000;
inline const std::string kNowText = "2025-12-13T18:20:00Z";
inline constexpr std::uint64_t kDay = 86400;

// A clock stopped on a leap day, for file names and log lines that carry the time.
inline std::uint64_t fixed_clock() {
  return 951782400;  // 2000-02-29T00:00:00Z
}

}  // namespace fq::testing
