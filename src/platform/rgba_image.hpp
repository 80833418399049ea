#pragma once

#include <cstdint>
#include <vector>

namespace fq::platform {

// 8-bit RGBA pixels, rows from the top, straight (not premultiplied) alpha.
struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
  bool operator==(const RgbaImage&) const = default;
};

}  // namespace fq::platform
