#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/shell.hpp"

namespace fq::platform::gtk {

// The icon in the desktop's tray. Where an X11 system tray runs, a status icon that reports
// clicks and its place; elsewhere an application indicator, which offers only its menu. Main
// thread.
class TrayIcon {
 public:
  struct Handlers {
    std::function<void(const TrayIconEvent&)> on_click;
    std::function<void(const std::string& id)> on_menu_item;
  };

  // ICON_FOLDER: where the indicator's images go, a folder of the program's own, since a start
  // that ends without cleaning up would otherwise leave folders behind in the temporary folder.
  TrayIcon(const TrayIconOptions& options, GdkPixbuf* icon, std::filesystem::path icon_folder,
           Handlers handlers);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  const std::string& id() const { return id_; }
  bool reports_clicks() const { return status_icon_ != nullptr; }
  void set_tooltip(const std::string& tooltip);
  void set_image(const RgbaImage& image);
  // No nodes: no menu, where the icon reports clicks.
  void set_menu(const std::vector<MenuNode>& nodes);

 private:
  static gboolean on_button_release(GtkStatusIcon*, GdkEventButton* event, gpointer self) noexcept;
  static void on_popup_menu(GtkStatusIcon*, guint button, guint time, gpointer self) noexcept;
  static void on_item(GtkMenuItem* item, gpointer self) noexcept;

  std::string id_;
  Handlers handlers_;
  GtkStatusIcon* status_icon_ = nullptr;
  GObject* indicator_ = nullptr;
  GtkWidget* menu_ = nullptr;  // owned, floating reference sunk
  std::string icon_folder_;    // the indicator shows images from files
};

}  // namespace fq::platform::gtk
