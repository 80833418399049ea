/*
 * Builds top-level windows and converts their geometry between two units. GTK works in logical
 * pixels, while kept geometry and WindowRect are in physical ones, so values are multiplied by a
 * scale on the way out and divided by it on the way in. A window being built uses the primary
 * monitor's scale; the later calls use the window's own.
 */
#include "platform/gtk/toplevel.hpp"

#include <algorithm>
#include <cmath>

namespace fq::platform::gtk {
namespace {

// Rounds to the nearest whole pixel, but never below 1: 400.5 gives 401, and 0 gives 1.
int logical(double pixels) {
  return std::max(1, static_cast<int>(std::lround(pixels)));
}

// A kept place counts only while some monitor still shows part of the window: a window that
// was on a monitor that is gone would otherwise open where nobody sees it.
bool on_some_monitor(const WindowGeometry& geometry) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return false;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    // Monitor areas come in logical pixels and are scaled up to match the kept geometry: an area
    // at x 1920, 1920 wide, at scale 2 spans 3840 to 7680. The 64-bit sums cannot overflow on
    // large kept values.
    const std::int64_t left = std::int64_t{area.x} * scale;
    const std::int64_t top = std::int64_t{area.y} * scale;
    const std::int64_t right = left + std::int64_t{area.width} * scale;
    const std::int64_t bottom = top + std::int64_t{area.height} * scale;
    // The edges are compared strictly, so a window that merely touches a monitor does not count:
    // with a right edge of 1920, x 1919 is on it and x 1920 is not.
    if (geometry.x < right && geometry.x + std::int64_t{geometry.width} > left &&
        geometry.y < bottom && geometry.y + std::int64_t{geometry.height} > top) {
      return true;
    }
  }
  return false;
}

int primary_scale() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  // Some displays name no primary monitor; the first one stands in, and with no monitor at all the
  // scale is 1.
  if (!monitor && display && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  return monitor ? std::max(1, gdk_monitor_get_scale_factor(monitor)) : 1;
}

}  // namespace

GtkWindow* build_toplevel(const WindowOptions& options, const std::optional<WindowGeometry>& kept) {
  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_resizable(window, options.resizable);
  gtk_window_set_decorated(window, options.decorations);
  gtk_window_set_keep_above(window, options.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, options.skip_taskbar);
  gtk_window_set_skip_pager_hint(window, options.skip_taskbar);
  gtk_window_set_focus_on_map(window, options.focused);
  // With just one minimum given, the other becomes 1, which limits nothing.
  if (options.min_width > 0 || options.min_height > 0) {
    GdkGeometry limits{};
    limits.min_width = logical(options.min_width);
    limits.min_height = logical(options.min_height);
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
  }
  if (options.transparent) {
    GdkScreen* screen = gtk_window_get_screen(window);
    // The visual has to be chosen before the window is realized. Without an RGBA visual the window
    // keeps its default one.
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) {
      gtk_widget_set_visual(GTK_WIDGET(window), visual);
    }
    gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
  }

  if (kept && kept->width > 0 && kept->height > 0) {
    // Kept sizes are physical: 1600 wide at scale 2 asks GTK for 800.
    const int scale = primary_scale();
    gtk_window_set_default_size(window, logical(double(kept->width) / scale),
                                logical(double(kept->height) / scale));
    if (on_some_monitor(*kept)) {
      gtk_window_move(window, kept->x / scale, kept->y / scale);
    } else if (options.centred) {
      gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    }
    // The kept state wins over the decorations set from the options above.
    gtk_window_set_decorated(window, kept->decorations);
    // The size set before this is the one the window returns to when it leaves the maximized or
    // fullscreen state.
    if (kept->maximized) gtk_window_maximize(window);
    if (kept->fullscreen) gtk_window_fullscreen(window);
  } else {
    // Sizes in the options are already logical, so no scale is applied.
    gtk_window_set_default_size(window, logical(options.width), logical(options.height));
    if (options.centred) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  return window;
}

int window_scale(GtkWindow* window) {
  return std::max(1, gtk_widget_get_scale_factor(GTK_WIDGET(window)));
}

WindowRect window_rect(GtkWindow* window) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  gtk_window_get_position(window, &x, &y);
  gtk_window_get_size(window, &width, &height);
  const int scale = window_scale(window);
  return {x * scale, y * scale, static_cast<std::uint32_t>(std::max(0, width) * scale),
          static_cast<std::uint32_t>(std::max(0, height) * scale)};
}

void place_window(GtkWindow* window, const WindowRect& rect) {
  const int scale = window_scale(window);
  // Sizes are rounded while positions are cut by integer division. At scale 2 a width of 801
  // becomes 401 logical, which window_rect reads back as 802.
  const int width = logical(double(rect.width) / scale);
  const int height = logical(double(rect.height) / scale);
  gtk_window_move(window, rect.x / scale, rect.y / scale);
  // A window the user cannot resize keeps the size it asks for; a resize alone leaves it as it was.
  if (!gtk_window_get_resizable(window))
    gtk_widget_set_size_request(GTK_WIDGET(window), width, height);
  gtk_window_resize(window, width, height);
}

}  // namespace fq::platform::gtk
