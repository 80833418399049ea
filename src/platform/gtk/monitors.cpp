/*
 * Reads the display's monitors and turns GTK's logical coordinates into physical pixels,
 * multiplying by each monitor's own scale factor. Lookups by point and by window end in the same
 * record of scale and work area, while the window's work area alone can also be had unscaled.
 * Without a display the lookups come back empty. The pixel copy at the end stands apart from the
 * monitors.
 */
#include "platform/gtk/monitors.hpp"

#include <cstring>

#include "platform/gtk/gobject_ptr.hpp"

namespace fq::platform::gtk {
namespace {

// With scale 2, a work area at (0, 32) of 1920 by 1048 becomes (0, 64) and 3840 by 2096.
Monitor monitor_record(GdkMonitor* monitor) {
  GdkRectangle work{};
  gdk_monitor_get_workarea(monitor, &work);
  const double scale = gdk_monitor_get_scale_factor(monitor);
  return {scale, {work.x * scale, work.y * scale, work.width * scale, work.height * scale}};
}

// The monitor the window is on, else the primary one, else the first; null without a display.
GdkMonitor* monitor_showing(GtkWindow* window) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return nullptr;
  // Null until the window is realized; the primary monitor then stands in.
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  GdkMonitor* monitor = surface ? gdk_display_get_monitor_at_window(display, surface)
                                : gdk_display_get_primary_monitor(display);
  // A display may name no primary monitor, and with no monitors at all this is still null, which
  // callers check.
  return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

}  // namespace

std::optional<Monitor> monitor_at_point(double x, double y) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return std::nullopt;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const double scale = gdk_monitor_get_scale_factor(monitor);
    // The right and bottom edges are exclusive: with two 1920 wide monitors side by side at scale
    // 1, x = 1920 belongs to the second alone. The whole area is tested, not the work area, so a
    // point on a desktop panel still finds its monitor.
    if (x >= area.x * scale && x < (area.x + area.width) * scale && y >= area.y * scale &&
        y < (area.y + area.height) * scale) {
      return monitor_record(monitor);
    }
  }
  return std::nullopt;
}

std::vector<DisplayMonitor> all_monitors() {
  std::vector<DisplayMonitor> found;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return found;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle whole{};
    gdk_monitor_get_geometry(monitor, &whole);
    const double scale = gdk_monitor_get_scale_factor(monitor);
    found.push_back({{whole.x * scale, whole.y * scale, whole.width * scale, whole.height * scale},
                     monitor_record(monitor),
                     gdk_monitor_is_primary(monitor) != FALSE});
  }
  return found;
}

std::optional<Monitor> monitor_of_window(GtkWindow* window) {
  GdkMonitor* monitor = monitor_showing(window);
  if (!monitor) return std::nullopt;
  return monitor_record(monitor);
}

std::optional<GdkRectangle> work_area_of_window(GtkWindow* window) {
  GdkMonitor* monitor = monitor_showing(window);
  if (!monitor) return std::nullopt;
  GdkRectangle work{};
  gdk_monitor_get_workarea(monitor, &work);
  return work;
}

RgbaImage rgba_pixels(GdkPixbuf* image) {
  // Makes a new image even when alpha is present already; an image without it becomes fully
  // opaque.
  const GObjectPtr<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(image, FALSE, 0, 0, 0));
  RgbaImage pixels;
  if (!rgba) return pixels;
  pixels.width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(rgba.get()));
  pixels.height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(rgba.get()));
  const int stride = gdk_pixbuf_get_rowstride(rgba.get());
  const guchar* data = gdk_pixbuf_read_pixels(rgba.get());
  const std::size_t row = std::size_t(pixels.width) * 4;
  pixels.pixels.resize(row * pixels.height);
  for (std::uint32_t y = 0; y < pixels.height; ++y) {
    // Source rows may be padded up to the stride while the result is packed, so each row is copied
    // by itself: at width 16, row 2 lands at byte 128.
    std::memcpy(&pixels.pixels[y * row], data + std::size_t(y) * stride, row);
  }
  return pixels;
}

}  // namespace fq::platform::gtk
