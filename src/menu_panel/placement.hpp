#pragma once

#include <optional>
#include <vector>

#include "menu_panel/menu_panel.hpp"
#include "platform/shell.hpp"

namespace fq::menu_panel {

// Physical pixels, never scaled: what keeps panels off the screen's edges and off each other.
inline constexpr double kScreenMargin = 8;
inline constexpr double kSubPanelOverlap = 2;  // a sub-panel covers its parent's edge
inline constexpr double kSubPanelRise = 5;     // and rises above its row
inline constexpr double kPinnedGap = 8;
inline constexpr int kPlacementTries = 64;

// The work area of the monitor that holds the point, else the primary monitor's, else none.
std::optional<platform::ScreenRect> work_area_at(
    const std::vector<platform::DisplayMonitor>& monitors, ScreenPoint point);

// The point moved so that a width x height rectangle keeps the margin from every edge of the
// area; in an area too small for it, the left and top margins win.
ScreenPoint clamp_to_work_area(ScreenPoint at, double width, double height,
                               const platform::ScreenRect& area);

// The top-left corner of a new panel of this size.
ScreenPoint place_panel(const PanelAnchor& anchor, double width, double height,
                        const platform::ScreenRect& area);

// A top-left corner for the rectangle that overlaps none of the others (edges may touch): down
// below what it hits, then in the next column; the clamped start when every try hits one.
ScreenPoint avoid_pinned_overlap(const platform::ScreenRect& rect,
                                 const std::vector<platform::ScreenRect>& others,
                                 const platform::ScreenRect& area);

}  // namespace fq::menu_panel
