#include "platform/gtk/tray_icon.hpp"

#include <gtk/gtk.h>

#include "config/app_identity.hpp"
#include "platform/caller.hpp"

namespace fq::platform::gtk {

// GtkStatusIcon is deprecated in GTK 3 but is still the one tray icon of plain X11 desktops
// that reports clicks and its place on the screen, which the card needs.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

GObjectPtr<GObject> make_tray_icon(const TrayIconOptions& options, GdkPixbuf* icon) {
  GtkStatusIcon* tray = icon ? gtk_status_icon_new_from_pixbuf(icon)
                             : gtk_status_icon_new_from_icon_name(config::kAppIdentifier.data());
  if (!tray) throw ShellError("the tray icon cannot be made");
  gtk_status_icon_set_name(tray, options.id.c_str());
  gtk_status_icon_set_title(tray, options.tooltip.c_str());
  gtk_status_icon_set_tooltip_text(tray, options.tooltip.c_str());
  gtk_status_icon_set_visible(tray, TRUE);
  return GObjectPtr<GObject>(G_OBJECT(tray));
}

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace fq::platform::gtk
