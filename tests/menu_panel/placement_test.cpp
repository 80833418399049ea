#include "menu_panel/placement.hpp"

#include <gtest/gtest.h>

namespace fq::menu_panel {
namespace {

using platform::ScreenRect;

const ScreenRect kArea{0, 0, 1920, 1040};

struct ClampCase {
  const char* name;
  ScreenPoint at;
  double width;
  double height;
  ScreenRect area;
  ScreenPoint expected;
};

class ClampToWorkArea : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampToWorkArea, KeepsTheMarginFromEveryEdge) {
  const ClampCase& c = GetParam();
  EXPECT_EQ(clamp_to_work_area(c.at, c.width, c.height, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClampToWorkArea,
    ::testing::Values(
        ClampCase{"inside", {100, 200}, 300, 400, kArea, {100, 200}},
        ClampCase{"past_the_right_and_bottom", {1800, 900}, 300, 400, kArea, {1612, 632}},
        ClampCase{"past_the_left_and_top", {-50, 3}, 300, 400, kArea, {8, 8}},
        // Too small for the panel: the left and top margins win.
        ClampCase{"area_too_small", {500, 500}, 300, 400, {100, 50, 310, 200}, {108, 58}},
        ClampCase{"second_monitor", {1900, -20}, 300, 400, {1920, 0, 2560, 1400}, {1928, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  PanelAnchor anchor;
  double width;
  double height;
  ScreenPoint expected;
};

class PlacePanel : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacePanel, PutsTheNewPanelBesideItsAnchor) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(place_panel(c.anchor, c.width, c.height, kArea), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacePanel,
    ::testing::Values(
        // Opens to the right of the parent, over its edge by 2, 5 above the row.
        PlaceCase{"sub_right", SubAnchor{100, 400, 300}, 250, 300, {398, 295}},
        // Exactly fits at the right margin: still on the right.
        PlaceCase{"sub_right_just_fits", SubAnchor{1300, 1662, 300}, 250, 300, {1660, 295}},
        PlaceCase{"sub_left", SubAnchor{1300, 1663, 300}, 250, 300, {1052, 295}},
        // The row near the bottom: the panel is pushed up into the area.
        PlaceCase{"sub_low_row", SubAnchor{100, 400, 1000}, 250, 300, {398, 732}},
        PlaceCase{"exact_inside", ExactAnchor{{640, 480}}, 250, 300, {640, 480}},
        PlaceCase{"exact_off_screen", ExactAnchor{{5000, -400}}, 250, 300, {1662, 8}},
        // The tray icon at the bottom right: above the icon, inside the margin.
        PlaceCase{"tray_icon_bottom", RectAnchor{{1880, 1045, 24, 24}}, 250, 300, {1662, 732}},
        // A tray at the top: below the icon.
        PlaceCase{"tray_icon_top", RectAnchor{{900, -28, 24, 24}}, 250, 300, {787, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AreaCase {
  const char* name;
  std::vector<platform::DisplayMonitor> monitors;
  ScreenPoint point;
  std::optional<ScreenRect> expected;
};

platform::DisplayMonitor monitor(ScreenRect bounds, ScreenRect work, bool primary,
                                 double scale = 1) {
  return {bounds, {scale, work}, primary};
}

const platform::DisplayMonitor kLeft = monitor({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, false);
const platform::DisplayMonitor kRight =
    monitor({1920, 0, 3840, 2160}, {1920, 60, 3840, 2100}, true, 2);

class WorkAreaAt : public ::testing::TestWithParam<AreaCase> {};

TEST_P(WorkAreaAt, TakesTheMonitorHoldingThePointElseThePrimary) {
  const AreaCase& c = GetParam();
  EXPECT_EQ(work_area_at(c.monitors, c.point), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkAreaAt,
    ::testing::Values(
        AreaCase{"first_monitor", {kLeft, kRight}, {100, 100}, kLeft.monitor.work_area},
        // The point lies on the scaled monitor's bounds, above its work area.
        AreaCase{"scaled_second_monitor", {kLeft, kRight}, {2000, 10}, kRight.monitor.work_area},
        // The shared edge belongs to the monitor that starts there.
        AreaCase{"shared_edge", {kLeft, kRight}, {1920, 500}, kRight.monitor.work_area},
        // Below both monitors: no nearest-monitor guess, the primary one.
        AreaCase{"no_monitor_holds_it", {kLeft, kRight}, {100, 5000}, kRight.monitor.work_area},
        AreaCase{"no_primary", {kLeft}, {-10, -10}, std::nullopt},
        AreaCase{"no_monitors", {}, {0, 0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
  const char* name;
  ScreenRect rect;
  std::vector<ScreenRect> others;
  ScreenRect area;
  ScreenPoint expected;
};

class AvoidPinnedOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(AvoidPinnedOverlap, FindsAFreePlace) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(avoid_pinned_overlap(c.rect, c.others, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvoidPinnedOverlap,
    ::testing::Values(
        OverlapCase{"nothing_in_the_way", {100, 100, 200, 300}, {}, kArea, {100, 100}},
        // Touching edges do not overlap.
        OverlapCase{"touching", {300, 100, 200, 300}, {{100, 100, 200, 300}}, kArea, {300, 100}},
        OverlapCase{"moves_below", {150, 150, 200, 300}, {{100, 100, 200, 300}}, kArea, {150, 408}},
        // Below the first lands on the second: below that one too.
        OverlapCase{"moves_below_twice",
                    {100, 100, 200, 300},
                    {{100, 100, 200, 300}, {100, 400, 200, 100}},
                    kArea,
                    {100, 508}},
        // No room below: the next column, at the top margin.
        OverlapCase{"next_column", {100, 700, 200, 300}, {{100, 700, 200, 300}}, kArea, {308, 8}},
        // The next column would pass the right edge: back to the left margin at the top.
        OverlapCase{
            "wraps_to_the_left", {1700, 700, 200, 300}, {{1700, 700, 200, 300}}, kArea, {8, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AvoidPinnedOverlapFull, ScreenFullOfPanelsKeepsTheClampedStart) {
  // One pinned panel covers the whole area: every candidate hits it.
  const std::vector<ScreenRect> others{{0, 0, 1920, 1040}};
  EXPECT_EQ(avoid_pinned_overlap({1800, 900, 200, 300}, others, kArea), (ScreenPoint{1712, 732}));
}

}  // namespace
}  // namespace fq::menu_panel
