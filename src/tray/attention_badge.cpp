/*
 * Paints a dot over an RGBA image in place, pixel by pixel. Each pixel's distance from the dot's
 * centre gives its coverage, first by the full white disc and then by the smaller red one on top,
 * so the white left uncovered forms the rim.
 */
#include "tray/attention_badge.hpp"

#include <algorithm>
#include <cmath>

namespace fq::tray {
namespace {

struct Colour {
  float r, g, b;
};

constexpr Colour kRim{255, 255, 255};
constexpr Colour kDot{229, 57, 53};

std::uint8_t to_channel(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

void blend(std::uint8_t* pixel, Colour colour, float a) {
  const float channels[3] = {colour.r, colour.g, colour.b};
  for (int i = 0; i < 3; ++i) {
    pixel[i] = to_channel((1.0f - a) * static_cast<float>(pixel[i]) + a * channels[i]);
  }
  const float s = static_cast<float>(pixel[3]) / 255.0f;
  // Alpha can rise but not fall: half coverage over a transparent pixel gives 127.5, stored as
  // 128.
  pixel[3] = to_channel(255.0f * (s + a * (1.0f - s)));
}

}  // namespace

void draw_attention_badge(RgbaImage& image) {
  const std::uint64_t width = image.width;
  const std::uint64_t height = image.height;
  if (width == 0 || height == 0 || image.pixels.size() != width * height * 4) return;
  // 32-bit floats throughout: the badge's pixels are fixed to the last bit.
  const float m = static_cast<float>(std::min(width, height));
  // All sizes follow the shorter side: at 32 x 32 the radius is 8.64, the margin 0.64 and the
  // centre (22.72, 9.28).
  const float r = 0.27f * m;
  const float margin = 0.02f * m;
  const float cx = static_cast<float>(width) - margin - r;
  const float cy = margin + r;
  for (std::uint64_t y = 0; y < height; ++y) {
    for (std::uint64_t x = 0; x < width; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      std::uint8_t* pixel = &image.pixels[(y * width + x) * 4];
      // Coverage is full up to half a pixel inside the edge and zero from half a pixel outside it.
      if (const float a = std::clamp(r + 0.5f - d, 0.0f, 1.0f); a > 0) blend(pixel, kRim, a);
      if (const float a = std::clamp(0.78f * r + 0.5f - d, 0.0f, 1.0f); a > 0) {
        blend(pixel, kDot, a);
      }
    }
  }
}

}  // namespace fq::tray
