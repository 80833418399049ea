#include "placement/popup_place.hpp"

#include <gtest/gtest.h>

namespace fq::placement {
namespace {

using platform::ScreenRect;

TEST(PlacePopup, KeepsAwayFromTheTraysEdgeAndInsideTheWorkArea) {
  const ScreenRect screen{0, 0, 1920, 1040};
  const struct {
    const char* where;
    ScreenRect anchor;
    double x, y;
  } cases[] = {
      // Below the work area (bottom taskbar): above the icon, pushed left and up to fit.
      {"bottom", {1800, 1050, 24, 30}, 1552, 552},
      {"top", {1800, -30, 24, 24}, 1552, 8},
      {"left", {-30, 500, 24, 24}, 8, 272},
      {"right", {1930, 500, 24, 24}, 1552, 272},
      {"inside, upper half", {900, 100, 24, 24}, 732, 132},
      {"inside, lower half", {900, 900, 24, 24}, 732, 412},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(place_popup(c.anchor, screen, 360, 480, 8), (PopupPosition{c.x, c.y})) << c.where;
  }
  // Larger than the work area: its top-left edge wins.
  EXPECT_EQ(place_popup({500, 500, 24, 24}, {0, 0, 300, 200}, 360, 480, 8), (PopupPosition{8, 8}));
}

}  // namespace
}  // namespace fq::placement
