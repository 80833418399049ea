#include "tray/attention_badge.hpp"

#include <gtest/gtest.h>

#include <array>

namespace fq::tray {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kBase = {10, 20, 200, 128};  // half transparent: the alpha rule shows

RgbaImage filled(std::uint32_t width, std::uint32_t height) {
  RgbaImage image{width, height, {}};
  for (std::uint32_t i = 0; i < width * height; ++i) {
    image.pixels.insert(image.pixels.end(), kBase.begin(), kBase.end());
  }
  return image;
}

Pixel pixel_at(const RgbaImage& image, std::uint32_t x, std::uint32_t y) {
  const auto* p = &image.pixels[(y * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Golden values worked out apart from this code, with 32-bit float arithmetic at every step:
// the dot's centre, the rim's smoothed outer edge, the edge between dot and rim, and the
// untouched corners.
TEST(AttentionBadge, DrawsTheDotAndRimToTheLastBit) {
  const struct {
    std::uint32_t width, height;
    std::uint32_t x, y;
    Pixel expected;
  } cases[] = {
      {16, 16, 11, 4, {229, 57, 53, 255}},
      {16, 16, 7, 4, {245, 244, 252, 250}},
      {16, 16, 14, 4, {236, 111, 108, 255}},
      {16, 16, 15, 0, kBase},
      {16, 16, 0, 15, kBase},
      {32, 32, 22, 9, {229, 57, 53, 255}},
      {32, 32, 14, 9, {235, 236, 250, 244}},
      {32, 32, 22, 16, {255, 252, 252, 255}},
      {32, 32, 29, 9, {243, 165, 163, 255}},
      {32, 32, 31, 0, kBase},
      {48, 24, 41, 6, {229, 57, 53, 255}},
      {48, 24, 34, 6, {114, 120, 223, 182}},
      {48, 24, 46, 6, {253, 240, 240, 255}},
      {48, 24, 0, 23, kBase},
  };
  for (const auto& c : cases) {
    RgbaImage image = filled(c.width, c.height);
    draw_attention_badge(image);
    EXPECT_EQ(pixel_at(image, c.x, c.y), c.expected)
        << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

TEST(AttentionBadge, TouchesOnlyPixelsWithinReachOfTheRim) {
  // 32 x 32: radius 8.64 around (22.72, 9.28); the rim is smoothed out to 9.14.
  RgbaImage image = filled(32, 32);
  draw_attention_badge(image);
  int changed = 0;
  for (std::uint32_t y = 0; y < 32; ++y) {
    for (std::uint32_t x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - 22.72;
      const double dy = y + 0.5 - 9.28;
      if (pixel_at(image, x, y) == kBase) continue;
      ++changed;
      EXPECT_LT(dx * dx + dy * dy, 9.14 * 9.14) << x << "," << y;
    }
  }
  EXPECT_EQ(changed, 261);
}

TEST(AttentionBadge, LeavesAnImageWhosePixelsDoNotMatchItsSize) {
  RgbaImage image = filled(16, 16);
  image.pixels.pop_back();
  const RgbaImage before = image;
  draw_attention_badge(image);
  EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace fq::tray
