#pragma once

#include "menu_panel/menu_panel.hpp"
#include "platform/shell.hpp"

namespace fq::menu_panel {

// Gives the panels up for the native menu (logged the first time) and pops it up, so the right
// click that failed still gets a menu.
void use_native_menu(platform::Shell& shell, MenuPanel& menu);

// Hands the tray back to the panels: the tray icon's native menu goes.
void leave_native_menu(platform::Shell& shell, MenuPanel& menu);

// The native menu built from the current tree, set on the tray icon; a failure is logged.
void rebuild_native_tray_menu(platform::Shell& shell, MenuPanel& menu);

// Pops a menu of the current tree up at the pointer; failures are dropped. Main thread.
void popup_native_menu(platform::Shell& shell, MenuPanel& menu);

}  // namespace fq::menu_panel
