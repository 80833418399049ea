/*
 * Picks the popup's side from where the anchor's centre lies relative to the work area, then
 * limits the result to the margins. A centre below the work area is decided first and keeps the
 * popup above the anchor.
 */
#include "placement/popup_place.hpp"

#include <algorithm>
#include <cmath>

namespace fq::placement {
namespace {

// A popup larger than the work area keeps to its top-left edge.
double limit(double value, double low, double high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

PopupPosition place_popup(const platform::ScreenRect& anchor, const platform::ScreenRect& work,
                          double width, double height, double margin) {
  const double acx = anchor.x + anchor.width / 2;
  const double acy = anchor.y + anchor.height / 2;
  double x = acx - width / 2;
  double y = anchor.y - height - margin;  // above the anchor
  // With a work area of 1920 x 1040, a 24 pixel icon at (1800, 1048) has its centre at y = 1060,
  // so a 280 x 300 popup stays above at y = 740; x = 1672 is then limited to 1632.
  if (acy < work.y + work.height) {
    const double below = anchor.y + anchor.height + margin;
    if (work.y >= acy) {
      y = below;
    } else if (work.x >= acx) {
      x = anchor.x + anchor.width + margin;
      y = acy - height / 2;
    } else if (acx >= work.x + work.width) {
      x = anchor.x - width - margin;
      y = acy - height / 2;
    } else if (acy <= work.y + work.height / 2) {
      y = below;
    }
  }
  x = limit(x, work.x + margin, work.x + work.width - width - margin);
  y = limit(y, work.y + margin, work.y + work.height - height - margin);
  return {std::round(x), std::round(y)};
}

}  // namespace fq::placement
