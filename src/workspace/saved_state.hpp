#pragma once

#include <cstdint>

namespace fq::workspace {

// The record of "state.json".
struct SavedState {
  std::uint32_t version = 2;
};

}  // namespace fq::workspace
