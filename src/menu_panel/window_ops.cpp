/*
 * Bridges the panels' geometry, which is in doubles, and the shell's windows, which use whole
 * pixels. Reads look a window up by label at each call and fall back to a default or to none when
 * it is missing. Writes are converted into range first, and a shell error during one is dropped.
 */
#include "menu_panel/window_ops.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "menu_panel/placement.hpp"

namespace fq::menu_panel {
namespace {

template <class Integer>
Integer window_coordinate(double value) {
  // Clamping does not catch NaN, and casting it would be undefined. Otherwise -1.7 becomes -1 for
  // a position, and a negative size becomes 0.
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(std::clamp(std::trunc(value),
                                         double(std::numeric_limits<Integer>::min()),
                                         double(std::numeric_limits<Integer>::max())));
}

}  // namespace

double scale_of(const platform::Shell& shell, const std::string& label) {
  const auto window = shell.window(label);
  // A scale of zero or less also counts as unreadable, so the result is always positive.
  return window && window->scale > 0 ? window->scale : 1;
}

std::optional<platform::ScreenRect> outer_rect(const platform::Shell& shell,
                                               const std::string& label) {
  const auto window = shell.window(label);
  if (!window) return std::nullopt;
  return platform::ScreenRect{double(window->rect.x), double(window->rect.y),
                              double(window->rect.width), double(window->rect.height)};
}

std::optional<platform::ScreenRect> area_at(const platform::Shell& shell, ScreenPoint point) {
  return work_area_at(shell.monitors(), point);
}

std::vector<platform::ScreenRect> pinned_panel_rects(const PanelHost& host,
                                                     const std::string& leave_out) {
  // The labels are gathered under the lock and the windows asked after it, so the map is not held
  // during shell calls.
  std::vector<std::string> labels;
  {
    const auto panels = host.menu.panels.lock();
    for (const auto& [label, record] : panels->records) {
      // The caller leaves out the panel it is placing, which would otherwise collide with itself.
      if (record.pinned && label != leave_out) labels.push_back(label);
    }
  }
  std::vector<platform::ScreenRect> rects;
  for (const std::string& label : labels) {
    // A pinned record can exist before its window does, as a restored one may.
    if (auto rect = outer_rect(host.shell, label)) rects.push_back(*rect);
  }
  return rects;
}

void move_window(platform::Shell& shell, const std::string& label, ScreenPoint at, double width,
                 double height) {
  // Positions are signed because a monitor left of or above the primary one has negative
  // coordinates.
  const platform::WindowRect rect{
      window_coordinate<std::int32_t>(at.x), window_coordinate<std::int32_t>(at.y),
      window_coordinate<std::uint32_t>(width), window_coordinate<std::uint32_t>(height)};
  ignore_window_errors([&] { shell.set_window_rect(label, rect); });
}

}  // namespace fq::menu_panel
