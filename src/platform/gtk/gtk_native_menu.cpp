/*
 * Builds GtkMenu trees out of `MenuNode` lists and pops one up from a see-through helper window at
 * the pointer. Building hangs each item's id on its widget, where an "activate" handler reads it
 * back. While a menu is up the helper owns it through object data, so destroying the helper after
 * "deactivate" frees both.
 */
#include "platform/gtk/gtk_native_menu.hpp"

namespace fq::platform::gtk {
namespace {

const char kItemIdKey[] = "fq-menu-item-id";

const char kMenuKey[] = "fq-popped-menu";

void on_popup_closed(GtkMenuShell*, gpointer helper) noexcept {
  // The chosen item's "activate" comes after "deactivate": the helper, which owns the menu, may
  // only go once the loop is idle again.
  g_idle_add(
      [](gpointer data) noexcept -> gboolean {
        gtk_widget_destroy(GTK_WIDGET(data));
        return G_SOURCE_REMOVE;
      },
      helper);
}

}  // namespace

GtkWidget* build_native_menu(const std::vector<MenuNode>& nodes, MenuItemActivated on_item,
                             gpointer data) {
  GtkWidget* menu = gtk_menu_new();
  for (const MenuNode& node : nodes) {
    GtkWidget* entry = nullptr;
    switch (node.kind) {
      case MenuNode::Kind::item:
        // Taken literally: an underscore in an app's name is no mnemonic.
        entry = gtk_menu_item_new_with_label(node.label.c_str());
        gtk_widget_set_sensitive(entry, node.enabled);
        // The item keeps its own copy of the id, freed along with it, so the nodes may go as soon
        // as the menu is built.
        g_object_set_data_full(G_OBJECT(entry), kItemIdKey, g_strdup(node.id.c_str()), g_free);
        g_signal_connect(entry, "activate", G_CALLBACK(on_item), data);
        break;
      case MenuNode::Kind::sep:
        entry = gtk_separator_menu_item_new();
        break;
      case MenuNode::Kind::sub:
        entry = gtk_menu_item_new_with_label(node.label.c_str());
        // Sub-menus are built with the same handler and data, so an item reports the same way at
        // any depth.
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry),
                                  build_native_menu(node.items, on_item, data));
        break;
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
  }
  gtk_widget_show_all(menu);
  return menu;
}

const char* native_menu_item_id(GtkMenuItem* item) {
  return static_cast<const char*>(g_object_get_data(G_OBJECT(item), kItemIdKey));
}

void popup_native_menu_at_pointer(GtkWidget* menu, const GdkEvent* trigger) {
  // Takes over the floating reference of a fresh menu; the helper's data destroyer below gives it
  // back.
  g_object_ref_sink(menu);
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  int x = 0;
  int y = 0;
  // Without a pointer device the position stays 0, 0 and the menu opens there.
  if (pointer) gdk_device_get_position(pointer, nullptr, &x, &y);
  GtkWidget* helper = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_window_set_default_size(GTK_WINDOW(helper), 1, 1);
  gtk_window_move(GTK_WINDOW(helper), x, y);
  gtk_widget_set_opacity(helper, 0);
  // Showing the helper realizes it, which gives `gtk_widget_get_window` below a window to return.
  gtk_widget_show(helper);
  g_object_set_data_full(G_OBJECT(helper), kMenuKey, menu, [](gpointer owned) noexcept {
    gtk_widget_destroy(GTK_WIDGET(owned));
    g_object_unref(owned);
  });
  gtk_menu_attach_to_widget(GTK_MENU(menu), helper, nullptr);
  g_signal_connect(menu, "deactivate", G_CALLBACK(on_popup_closed), helper);
  const GdkRectangle at{0, 0, 1, 1};
  gtk_menu_popup_at_rect(GTK_MENU(menu), gtk_widget_get_window(helper), &at, GDK_GRAVITY_NORTH_WEST,
                         GDK_GRAVITY_NORTH_WEST, trigger);
}

}  // namespace fq::platform::gtk
