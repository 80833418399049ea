#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <optional>
#include <vector>

#include "platform/shell.hpp"

namespace fq::platform::gtk {

// Monitors with their work areas in physical pixels. Main thread.
std::optional<Monitor> monitor_at_point(double x, double y);
// The monitor the window is on, else the primary one.
std::optional<Monitor> monitor_of_window(GtkWindow* window);
// The work area of that monitor in GTK's own (logical) pixels, the units of a window's size.
std::optional<GdkRectangle> work_area_of_window(GtkWindow* window);
// Every monitor of the display, in the display's order.
std::vector<DisplayMonitor> all_monitors();

// The image's pixels as straight-alpha RGBA rows.
RgbaImage rgba_pixels(GdkPixbuf* image);

}  // namespace fq::platform::gtk
