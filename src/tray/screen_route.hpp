#pragma once

#include <string_view>

namespace fq::tray {

// A screen of the main window as the text of a small JSON object: at most 400 bytes, at most 4
// members, every value a text of at most 300 bytes without control characters, and "screen"
// naming one of the main window's screens.
bool route_is_valid(std::string_view text);

}  // namespace fq::tray
