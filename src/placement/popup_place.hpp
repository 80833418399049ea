#pragma once

#include "platform/shell.hpp"

namespace fq::placement {

struct PopupPosition {
  double x = 0;
  double y = 0;
  bool operator==(const PopupPosition&) const = default;
};

// Where a popup of this size goes beside the anchor (the tray icon): away from the screen edge
// the tray sits on, and `margin` inside the work area. Whole pixels.
PopupPosition place_popup(const platform::ScreenRect& anchor, const platform::ScreenRect& work,
                          double width, double height, double margin);

}  // namespace fq::placement
