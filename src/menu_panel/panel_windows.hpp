#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "menu_panel/panel_host.hpp"
#include "platform/shell.hpp"

namespace fq::menu_panel {

// CSS pixels a page may ask for, times the window's scale factor.
inline constexpr double kMinPanelWidth = 120;
inline constexpr double kMaxPanelWidth = 600;
inline constexpr double kMinPanelHeight = 40;
inline constexpr double kMaxPanelHeight = 900;
// Logical pixels: the size a panel has before its page measured itself.
inline constexpr double kStartPanelWidth = 280;
inline constexpr double kStartPanelHeight = 220;
inline constexpr auto kFocusLossDelay = std::chrono::milliseconds(160);
inline constexpr auto kPinSaveDelay = std::chrono::milliseconds(400);
// A root panel whose page has not reported its size by then never will.
inline constexpr auto kReadyWatchdog = std::chrono::milliseconds(2500);

platform::WindowOptions panel_window_options(const std::string& label);

// The tray icon's right click: every unpinned panel goes and a new root panel opens beside the
// icon, unless the native menu has taken over. Main thread.
void open_root_panel(const PanelHost& host, const platform::ScreenRect& icon);

// A late root panel's page reported after all: the panel goes (the native menu served its
// click) and the panels serve the tray again.
void late_root_panel_ready(const PanelHost& host, const std::string& label);

// Builds a sub-panel's (or a torn-off panel's) window; without one its record goes.
void create_sub_panel_window(const PanelHost& host, const std::string& label);

// The window events of the panels: moves and focus loss. Main thread.
void on_panel_window_event(const PanelHost& host, const platform::WindowEvent& event);

// Brings back the saved pinned panels at start, unless the native menu serves the tray.
void restore_pinned_panels(const PanelHost& host);

}  // namespace fq::menu_panel
