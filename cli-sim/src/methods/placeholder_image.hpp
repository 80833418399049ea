#pragma once

#include <string>
#include <string_view>

namespace fq::clisim {

// A small SVG picture as a "data:image/svg+xml;base64," URL: a rounded tile in the colour
// ("#rrggbb", else a grey) with up to three characters of the label. The stand-in has no real
// store art; these give every image read a picture to show.
std::string placeholder_image(std::string_view label, std::string_view colour, int width,
                              int height);

}  // namespace fq::clisim
