/*
 * Shows the program's tray icon through one of two backends, chosen once in the constructor: a
 * GtkStatusIcon when an XEmbed tray is running, else an AppIndicator. Exactly one of status_icon_
 * and indicator_ is set afterwards, and the other methods branch on that. GTK signals reach static
 * callbacks that get the object as user data and pass events on to handlers_. The indicator takes
 * its images as files, so that backend also keeps a folder on disk until the destructor.
 */
#include "platform/gtk/tray_icon.hpp"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <libayatana-appindicator/app-indicator.h>

#include <filesystem>

#include "config/app_identity.hpp"
#include "platform/caller.hpp"
#include "platform/gtk/gtk_native_menu.hpp"
#include "platform/gtk/web_context.hpp"

namespace fq::platform::gtk {
namespace {

// An XEmbed system tray owns the selection "_NET_SYSTEM_TRAY_S<screen>".
bool system_tray_present() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display || !GDK_IS_X11_DISPLAY(display)) return false;
  Display* x = gdk_x11_display_get_xdisplay(display);
  // For screen 0 the name is "_NET_SYSTEM_TRAY_S0"; a selection without an owner means that no
  // tray is running.
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(x));
  const Atom selection = XInternAtom(x, name.c_str(), False);
  return XGetSelectionOwner(x, selection) != None;
}

double scale_at(double x, double y) {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor =
      display ? gdk_display_get_monitor_at_point(display, int(x), int(y)) : nullptr;
  return monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
}

GObjectPtr<GdkPixbuf> pixbuf_of(const RgbaImage& image) {
  // g_bytes_new copies the pixels and the pixbuf holds its own reference to the copy, so the image
  // may go away after the call. Rows are packed at four bytes per pixel: a width of 32 gives a row
  // of 128 bytes.
  GBytes* bytes = g_bytes_new(image.pixels.data(), image.pixels.size());
  GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8,
                                                         int(image.width), int(image.height),
                                                         int(image.width) * 4));
  g_bytes_unref(bytes);
  return pixbuf;
}

}  // namespace

// GtkStatusIcon is deprecated in GTK 3 but is still the one tray icon of plain X11 desktops
// that reports clicks and its place on the screen, which the card needs.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

TrayIcon::TrayIcon(const TrayIconOptions& options, GdkPixbuf* icon,
                   std::filesystem::path icon_folder, Handlers handlers)
    : id_(options.id), handlers_(std::move(handlers)) {
  if (system_tray_present()) {
    status_icon_ = icon ? gtk_status_icon_new_from_pixbuf(icon)
                        : gtk_status_icon_new_from_icon_name(config::kAppIdentifier.data());
    if (!status_icon_) throw ShellError("the tray icon cannot be made");
    gtk_status_icon_set_name(status_icon_, options.id.c_str());
    gtk_status_icon_set_title(status_icon_, options.tooltip.c_str());
    gtk_status_icon_set_tooltip_text(status_icon_, options.tooltip.c_str());
    // The callbacks receive this as a raw pointer, so the object must stay at its address while
    // the icon can emit signals.
    g_signal_connect(status_icon_, "button-release-event", G_CALLBACK(on_button_release), this);
    g_signal_connect(status_icon_, "popup-menu", G_CALLBACK(on_popup_menu), this);
    gtk_status_icon_set_visible(status_icon_, TRUE);
    return;
  }
  AppIndicator* indicator = app_indicator_new(options.id.c_str(), config::kAppIdentifier.data(),
                                              APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  if (!indicator) throw ShellError("the tray icon cannot be made");
  indicator_ = G_OBJECT(indicator);
  app_indicator_set_title(indicator, options.tooltip.c_str());
  app_indicator_set_status(indicator, APP_INDICATOR_STATUS_ACTIVE);
  if (icon) {
    // Images of an earlier start that ended without cleaning up go first.
    std::error_code ignored;
    std::filesystem::remove_all(icon_folder, ignored);
    make_folder_private(icon_folder);
    // icon_folder_ is set only once the folder exists. While it is empty, set_image writes nothing
    // for the indicator and the destructor deletes nothing.
    if (std::filesystem::is_directory(icon_folder, ignored)) {
      icon_folder_ = icon_folder.string();
      const std::string file = icon_folder_ + "/icon-0.png";
      // If the image cannot be saved, the indicator keeps the named icon it was created with.
      if (gdk_pixbuf_save(icon, file.c_str(), "png", nullptr, nullptr)) {
        app_indicator_set_icon_full(indicator, file.c_str(), options.tooltip.c_str());
      }
    }
  }
}

TrayIcon::~TrayIcon() {
  if (menu_) {
    // Destroying takes the menu apart; the unref then gives back the reference that set_menu took.
    gtk_widget_destroy(menu_);
    g_object_unref(menu_);
  }
  if (status_icon_) g_object_unref(status_icon_);
  if (indicator_) g_object_unref(indicator_);
  if (!icon_folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(icon_folder_, ignored);
  }
}

void TrayIcon::set_tooltip(const std::string& tooltip) {
  if (status_icon_) {
    gtk_status_icon_set_tooltip_text(status_icon_, tooltip.c_str());
  } else {
    // The indicator is given the text as its title, as in the constructor.
    app_indicator_set_title(APP_INDICATOR(indicator_), tooltip.c_str());
  }
}

void TrayIcon::set_image(const RgbaImage& image) {
  const auto pixbuf = pixbuf_of(image);
  if (!pixbuf) throw ShellError("the tray icon's image cannot be made");
  if (status_icon_) {
    gtk_status_icon_set_from_pixbuf(status_icon_, pixbuf.get());
    return;
  }
  if (icon_folder_.empty()) return;
  // The indicator caches images by file name: each image gets a new one.
  static unsigned serial = 0;
  // The serial is shared by all tray icons in the process and is raised before use, so the first
  // file here is icon-1.png and the constructor's icon-0.png is never reused. Earlier files stay
  // until the folder is removed.
  const std::string file = icon_folder_ + "/icon-" + std::to_string(++serial) + ".png";
  GError* raw_error = nullptr;
  if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &raw_error, nullptr)) {
    const GErrorPtr error(raw_error);
    throw ShellError(error ? error->message : "the tray icon's image cannot be written");
  }
  app_indicator_set_icon_full(APP_INDICATOR(indicator_), file.c_str(), "");
}

void TrayIcon::set_menu(const std::vector<MenuNode>& nodes) {
  // An icon that reports clicks goes without a menu: its right click is the program's again.
  if (nodes.empty() && status_icon_) {
    if (menu_) {
      gtk_widget_destroy(menu_);
      g_object_unref(menu_);
      menu_ = nullptr;
    }
    return;
  }
  // The new menu is complete before the old one is destroyed, so menu_ never points to a dead
  // widget. An indicator gets a menu even when there are no nodes.
  GtkWidget* menu = build_native_menu(nodes, on_item, this);
  // A new widget starts with a floating reference; sinking it makes the reference ours, to be
  // balanced by the later unref.
  g_object_ref_sink(menu);
  if (menu_) {
    gtk_widget_destroy(menu_);
    g_object_unref(menu_);
  }
  menu_ = menu;
  if (indicator_) app_indicator_set_menu(APP_INDICATOR(indicator_), GTK_MENU(menu_));
}

// Turns a GTK button release into a TrayIconEvent. As it is noexcept, an exception that escapes
// on_click ends the program.
gboolean TrayIcon::on_button_release(GtkStatusIcon* icon, GdkEventButton* event,
                                     gpointer self) noexcept {
  auto& tray = *static_cast<TrayIcon*>(self);
  TrayIconEvent click;
  // Buttons other than 1 and 3 are reported as middle, so the kind has to be read as well: button
  // 2 is a middle click, while button 8 is middle with kind other.
  click.button = event->button == 1   ? TrayIconEvent::Button::left
                 : event->button == 3 ? TrayIconEvent::Button::right
                                      : TrayIconEvent::Button::middle;
  click.kind = event->type == GDK_BUTTON_RELEASE && event->button <= 3 ? TrayIconEvent::Kind::click
                                                                       : TrayIconEvent::Kind::other;
  // The pointer's place is converted to physical pixels: x 100 on a monitor of scale 2 becomes
  // 200.
  const double scale = scale_at(event->x_root, event->y_root);
  click.x = event->x_root * scale;
  click.y = event->y_root * scale;
  GdkRectangle area{};
  if (gtk_status_icon_get_geometry(icon, nullptr, &area, nullptr)) {
    // Unlike the click's place, the icon's rectangle stays in logical pixels, and icon_logical
    // tells the receiver so. When GTK cannot give the geometry, both keep their defaults.
    click.icon = {double(area.x), double(area.y), double(area.width), double(area.height)};
    click.icon_logical = true;
  }
  if (tray.handlers_.on_click) tray.handlers_.on_click(click);
  // FALSE lets the signal go on to other handlers.
  return FALSE;
}

void TrayIcon::on_popup_menu(GtkStatusIcon* icon, guint button, guint time,
                             gpointer self) noexcept {
  auto& tray = *static_cast<TrayIcon*>(self);
  // Without a menu nothing pops up, and the right click is reported through on_click alone.
  if (!tray.menu_) return;
  gtk_menu_popup(GTK_MENU(tray.menu_), nullptr, nullptr, gtk_status_icon_position_menu, icon,
                 button, time);
}

void TrayIcon::on_item(GtkMenuItem* item, gpointer self) noexcept {
  auto& tray = *static_cast<TrayIcon*>(self);
  const char* id = native_menu_item_id(item);
  // An item without an id is ignored.
  if (id && tray.handlers_.on_menu_item) tray.handlers_.on_menu_item(id);
}

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace fq::platform::gtk
