#pragma once

#include <chrono>

namespace fq::testing {

// How long a test waits for a condition before it fails; far above what a busy machine needs.
inline constexpr std::chrono::seconds kWaitLimit{60};

}  // namespace fq::testing
