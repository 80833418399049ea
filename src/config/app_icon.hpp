#pragma once

#include <span>

namespace fq::config {

// The application icon, a PNG image built into the program (the front end's logo mark).
std::span<const unsigned char> app_icon_png();

}  // namespace fq::config
