#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib-object.h>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/shell.hpp"

namespace fq::platform::gtk {

// The icon in the desktop's tray (a status icon of the X11 system tray), showing `icon` when
// there is one, else the application's themed icon. Main thread.
GObjectPtr<GObject> make_tray_icon(const TrayIconOptions& options, GdkPixbuf* icon);

}  // namespace fq::platform::gtk
