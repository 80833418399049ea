#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "platform/shell.hpp"
#include "platform/window_state.hpp"

namespace fq::platform::gtk {

// A hidden top-level window made from the options, placed where `kept` says when that place is
// still on a monitor, else sized from the options (and centred when they ask for it).
GtkWindow* build_toplevel(const WindowOptions& options, const std::optional<WindowGeometry>& kept);

// Physical pixels per logical pixel of the window.
int window_scale(GtkWindow* window);

// Where the window is now, in physical pixels.
WindowRect window_rect(GtkWindow* window);

// Moves and sizes the window to a rectangle in physical pixels.
void place_window(GtkWindow* window, const WindowRect& rect);

}  // namespace fq::platform::gtk
