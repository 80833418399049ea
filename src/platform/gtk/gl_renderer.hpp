#pragma once

#include <gdk/gdk.h>

#include "platform/compositing_choice.hpp"

namespace fq::platform::gtk {

// The OpenGL renderer EGL gives on this display, looked at on a connection of its own so that
// the display WebKit draws with is left as it was.
GlRenderer look_at_gl_renderer(GdkDisplay* display);

}  // namespace fq::platform::gtk
