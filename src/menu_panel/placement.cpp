/*
 * Works out where panels go, as pure geometry on rectangles passed in: nothing here asks the shell
 * or keeps state. A new panel's corner follows from its anchor, and a separate search moves a
 * rectangle off the pinned ones. Every corner returned is held inside the work area.
 */
#include "menu_panel/placement.hpp"

#include <algorithm>

#include "placement/popup_place.hpp"

namespace fq::menu_panel {
namespace {

// The right and bottom edges are outside, so with monitors at 0 to 1920 and from 1920 on, x = 1920
// belongs to the second alone.
bool contains(const platform::ScreenRect& rect, ScreenPoint point) {
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
         point.y < rect.y + rect.height;
}

double keep_inside(double at, double start, double length, double size) {
  const double low = start + kScreenMargin;
  // For a 300 wide panel in an area from 0 to 1920 the range is 8 to 1612. In an area 200 wide the
  // upper end would be -108, so it is raised to 8.
  const double high = std::max(low, start + length - size - kScreenMargin);
  return std::min(std::max(at, low), high);
}

bool overlaps(ScreenPoint at, double width, double height, const platform::ScreenRect& other) {
  return at.x + width > other.x && at.x < other.x + other.width && at.y + height > other.y &&
         at.y < other.y + other.height;
}

}  // namespace

std::optional<platform::ScreenRect> work_area_at(
    const std::vector<platform::DisplayMonitor>& monitors, ScreenPoint point) {
  for (const platform::DisplayMonitor& display : monitors) {
    // Tested against the full bounds, so a point on the taskbar still finds its monitor.
    if (contains(display.bounds, point)) return display.monitor.work_area;
  }
  for (const platform::DisplayMonitor& display : monitors) {
    if (display.primary) return display.monitor.work_area;
  }
  return std::nullopt;
}

ScreenPoint clamp_to_work_area(ScreenPoint at, double width, double height,
                               const platform::ScreenRect& area) {
  return {keep_inside(at.x, area.x, area.width, width),
          keep_inside(at.y, area.y, area.height, height)};
}

ScreenPoint place_panel(const PanelAnchor& anchor, double width, double height,
                        const platform::ScreenRect& area) {
  if (const auto* icon = std::get_if<RectAnchor>(&anchor)) {
    const placement::PopupPosition at =
        placement::place_popup(icon->rect, area, width, height, kScreenMargin);
    return {at.x, at.y};
  }
  if (const auto* row = std::get_if<SubAnchor>(&anchor)) {
    // In an area 0 to 1920, a 280 wide panel beside a row ending at 1500 fits (1780 <= 1912) and
    // starts at 1498. Beside a row from 1420 to 1700 it does not (1980), so it flips to the left
    // at 1142.
    const bool fits_right = row->right + width <= area.x + area.width - kScreenMargin;
    const double x =
        fits_right ? row->right - kSubPanelOverlap : row->left - width + kSubPanelOverlap;
    return clamp_to_work_area({x, row->top - kSubPanelRise}, width, height, area);
  }
  return clamp_to_work_area(std::get<ExactAnchor>(anchor).at, width, height, area);
}

ScreenPoint avoid_pinned_overlap(const platform::ScreenRect& rect,
                                 const std::vector<platform::ScreenRect>& others,
                                 const platform::ScreenRect& area) {
  ScreenPoint at{rect.x, rect.y};
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    const auto hit = std::ranges::find_if(others, [&](const platform::ScreenRect& other) {
      return overlaps(at, rect.width, rect.height, other);
    });
    if (hit == others.end()) return clamp_to_work_area(at, rect.width, rect.height, area);
    // A 200 high panel that hits one spanning 150 to 450 moves to y = 458. If the area ends at
    // 600, 658 is too low, so it restarts at the top of the next column, or of the leftmost one
    // when no column is left on the right.
    at.y = hit->y + hit->height + kPinnedGap;
    if (at.y + rect.height > area.y + area.height) {
      at.x += rect.width + kPinnedGap;
      at.y = area.y + kScreenMargin;
      if (at.x + rect.width > area.x + area.width) at.x = area.x + kScreenMargin;
    }
  }
  return clamp_to_work_area({rect.x, rect.y}, rect.width, rect.height, area);
}

}  // namespace fq::menu_panel
