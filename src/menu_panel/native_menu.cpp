/*
 * Moves the tray between the panels and the native menu, with the `native` flag telling which one
 * serves it. Exchanging the flag shows whether a call really changed the mode, so a repeated call
 * does not log the change again. The menus are built from a copy of the tree, so `nodes` is not
 * locked during the shell calls.
 */
#include "menu_panel/native_menu.hpp"

#include "config/window_labels.hpp"
#include "logs/host_log.hpp"

namespace fq::menu_panel {
namespace {

const std::string kTrayIcon(config::kMainWindow);

}  // namespace

void use_native_menu(platform::Shell& shell, MenuPanel& menu) {
  if (!menu.native.exchange(true)) {
    logs::host_log("warn", "tray menu panels unavailable: the native menu is used");
  }
  // Done on repeated calls too, so the tray icon gets the current tree.
  rebuild_native_tray_menu(shell, menu);
  // The task holds references only: the shell and the menu must outlive it.
  shell.post_to_main([&shell, &menu] { popup_native_menu(shell, menu); });
}

void leave_native_menu(platform::Shell& shell, MenuPanel& menu) {
  if (!menu.native.exchange(false)) return;
  logs::host_log("info", "tray menu panel reported ready late: the panels are used again");
  if (!shell.has_tray_icon(kTrayIcon)) return;
  try {
    shell.set_tray_menu(kTrayIcon, {});
  } catch (const platform::ShellError& error) {
    logs::host_log("warn", std::string("native tray menu not taken off: ") + error.what());
  }
}

void rebuild_native_tray_menu(platform::Shell& shell, MenuPanel& menu) {
  if (!shell.has_tray_icon(kTrayIcon)) return;
  try {
    shell.set_tray_menu(kTrayIcon, current_menu_nodes(menu));
  } catch (const platform::ShellError& error) {
    logs::host_log("warn", std::string("native tray menu not built: ") + error.what());
  }
}

void popup_native_menu(platform::Shell& shell, MenuPanel& menu) {
  if (!shell.window(std::string(config::kMainWindow))) return;
  try {
    shell.popup_menu(current_menu_nodes(menu));
  } catch (const platform::ShellError&) {
    // The tray icon's own menu still opens on the next right click.
  }
}

}  // namespace fq::menu_panel
