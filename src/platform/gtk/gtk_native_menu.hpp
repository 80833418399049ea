#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/menu_node.hpp"

namespace fq::platform::gtk {

struct GdkEventFree {
  void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using GdkEventPtr = std::unique_ptr<GdkEvent, GdkEventFree>;

// Called with the menu item that was chosen and the data given to `build_native_menu`.
using MenuItemActivated = void (*)(GtkMenuItem* item, gpointer data) noexcept;

// A GtkMenu mirroring the nodes: items carry their id, separators and sub-menus nest. The menu
// is floating: the caller sinks or attaches it.
GtkWidget* build_native_menu(const std::vector<MenuNode>& nodes, MenuItemActivated on_item,
                             gpointer data);

// The id of an item of such a menu, or null.
const char* native_menu_item_id(GtkMenuItem* item);

// Pops the menu up at the pointer from a 1 x 1 helper window under it: a menu needs a window
// to hang from, and the program may have none shown. `trigger` is the user's click that asked
// for the menu, when it came earlier than now (none: the event being handled): its device,
// button and time go with the menu's pointer and keyboard grab. The menu and the helper go when
// the menu closes. Main thread.
void popup_native_menu_at_pointer(GtkWidget* menu, const GdkEvent* trigger);

}  // namespace fq::platform::gtk
