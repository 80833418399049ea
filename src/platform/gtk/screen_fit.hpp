#pragma once

#include <gtk/gtk.h>

namespace fq::platform::gtk {

// Keeps a message dialog inside the work area of its parent's monitor (of the primary one
// without a parent), whatever its message holds: a message too long for the screen scrolls, and
// a line without spaces wraps anywhere. Call before the dialog is shown.
void fit_message_to_screen(GtkMessageDialog* dialog, GtkWindow* parent);

}  // namespace fq::platform::gtk
