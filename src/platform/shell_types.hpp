#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu_node.hpp"
#include "platform/rgba_image.hpp"

namespace fq::platform {

// What the shell's calls carry: window options and records, dialogs, the tray, monitors, and the
// handlers the program gives it.

// Position and size in physical pixels.
struct WindowRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const WindowRect&) const = default;
};

// How a window is made: one web view showing one of our built-in pages.
struct WindowOptions {
  std::string label;
  std::string page;  // built-in page, e.g. "index.html"
  std::string title;
  double width = 800;  // logical pixels
  double height = 600;
  double min_width = 0;  // no minimum
  double min_height = 0;
  bool centred = false;  // on the screen, unless the window kept a place of its own
  bool visible = true;
  bool focused = true;
  bool resizable = true;
  bool decorations = true;
  bool transparent = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool shadow = true;
  // The web view's own context menu and browser shortcuts; off where the page has its own.
  bool browser_menus = true;
  // The page is asked for only by `Shell::load_page` or the window's first show. The pages share
  // one web process: a hidden window's page loaded at start would be parsed and drawn while the
  // first window's page waits for the same thread.
  bool page_later = false;
  bool operator==(const WindowOptions&) const = default;
};

// What the shell knows about one window now.
struct WindowRecord {
  WindowOptions options;
  std::string url;          // the address the web view shows
  bool page_asked = false;  // the web view was sent to `url`
  bool visible = false;
  bool focused = false;
  bool minimized = false;
  WindowRect rect;
  double scale = 1;  // physical pixels per logical pixel
  bool operator==(const WindowRecord&) const = default;
};

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
  bool operator==(const FileFilter&) const = default;
};

struct FileDialog {
  enum class Kind { open_file, folder, save_file };
  Kind kind = Kind::open_file;
  std::string title;
  std::vector<FileFilter> filters;
  std::optional<std::filesystem::path> folder;  // start folder; none: the dialog's default
  std::optional<std::string> file_name;         // proposed name of a save dialog
  std::optional<std::string> parent;            // label of the window it belongs to
  bool operator==(const FileDialog&) const = default;
};

// A warning with two buttons; the answer is true only for the OK button.
struct MessageDialog {
  std::string title;
  std::string message;
  std::string ok_label;
  std::string cancel_label;
  std::optional<std::string> parent;
  bool operator==(const MessageDialog&) const = default;
};

// An information message with a single OK button.
struct InfoMessage {
  std::string title;
  std::string message;
  std::optional<std::string> parent;
  bool operator==(const InfoMessage&) const = default;
};

// The icon in the desktop's tray (the application icon) and its tooltip.
struct TrayIconOptions {
  std::string id;
  std::string tooltip;
  bool operator==(const TrayIconOptions&) const = default;
};

// A rectangle on the screen in pixels of either kind.
struct ScreenRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// A monitor as a popup is placed on it.
struct Monitor {
  double scale = 1;
  ScreenRect work_area;  // physical pixels
  bool operator==(const Monitor&) const = default;
};

// A monitor of the display with the whole area it covers (physical pixels).
struct DisplayMonitor {
  ScreenRect bounds;
  Monitor monitor;
  bool primary = false;
  bool operator==(const DisplayMonitor&) const = default;
};

// A mouse event on the tray icon, with the icon's place on the screen.
struct TrayIconEvent {
  enum class Kind { click, other };
  enum class Button { left, right, middle };
  Kind kind = Kind::click;
  Button button = Button::left;
  bool released = true;
  double x = 0;  // the click, physical pixels
  double y = 0;
  ScreenRect icon;
  bool icon_logical = false;  // the icon's rectangle is in logical pixels
};

// Main thread.
using TrayIconEventHandler = std::function<void(const TrayIconEvent&)>;
// The id of a chosen native menu item. Main thread.
using MenuEventHandler = std::function<void(const std::string& id)>;
// A click on a desktop notification the program showed. Main thread.
using NotificationClickHandler = std::function<void()>;

// What befalls a window that the program has a say in.
struct WindowEvent {
  enum class Kind { close_requested, focus_lost, moved };
  Kind kind = Kind::close_requested;
  std::string label;
  std::int32_t x = 0;  // moved: the new outer position, physical pixels
  std::int32_t y = 0;
};

// Main thread. For a close request, true keeps the window: the handler decides what becomes of
// it; false lets it close. The answer to other events is ignored.
using WindowEventHandler = std::function<bool(const WindowEvent&)>;

// Hears the shell event "deep-link://new-url": its payload, a JSON array of link texts. Main
// thread.
using DeepLinkListener = std::function<void(const std::string& payload)>;

}  // namespace fq::platform
