#pragma once

#include "platform/rgba_image.hpp"

namespace fq::tray {

using platform::RgbaImage;

// Draws the red attention dot with its white rim into the top-right corner, smoothed over about
// one pixel. An image whose pixels do not match its size is left as it is.
void draw_attention_badge(RgbaImage& image);

}  // namespace fq::tray
