#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menu_node.hpp"
#include "platform/page_call.hpp"
#include "platform/rgba_image.hpp"

namespace fq::platform {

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
  bool operator==(const WindowOptions&) const = default;
};

// What the shell knows about one window now.
struct WindowRecord {
  WindowOptions options;
  std::string url;  // the address the web view shows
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

// The desktop shell the program runs in: the event loop on the main thread, windows with one web
// view each, the page-to-host channel, and the desktop facilities. Two backends implement it: the
// GTK program and the headless one of the tests.
//
// Threads: `post_to_main`, the window queries, `emit*`, `notify`, the opener and `exit` may be
// called from any thread; window changes belong to the main thread. Dialogs block the calling
// thread until the user answers and must never be called on the main thread: the backend runs
// them there while the caller waits.
class Shell {
 public:
  virtual ~Shell() = default;

  // Main thread.
  virtual void post_to_main(std::function<void()> work) = 0;
  // Runs the work on the main thread once the delay has passed: a timer of the event loop.
  virtual void post_delayed(std::chrono::milliseconds delay, std::function<void()> work) = 0;
  virtual bool on_main_thread() const = 0;

  // The page-to-host channel: every page call goes to this one handler, set before the loop runs.
  virtual void set_page_call_handler(PageCallHandler handler) = 0;
  // The shell's own operations that pages call ("plugin:" names), after the permission check.
  virtual nlohmann::json run_shell_command(const std::string& label, std::string_view command,
                                           const Payload& args) = 0;

  // Windows by label. A failure throws ShellError.
  virtual void create_window(const WindowOptions& options) = 0;
  virtual std::optional<WindowRecord> window(const std::string& label) const = 0;
  virtual std::vector<std::string> window_labels() const = 0;
  // The address the window's web view shows now; throws ShellError for a window that is gone.
  virtual std::string window_url(const std::string& label) const = 0;
  virtual void show_window(const std::string& label) = 0;
  virtual void hide_window(const std::string& label) = 0;
  virtual void focus_window(const std::string& label) = 0;
  virtual void unminimize_window(const std::string& label) = 0;
  virtual void set_window_rect(const std::string& label, const WindowRect& rect) = 0;
  virtual void close_window(const std::string& label) = 0;
  // The app-wide window-event hook; without one a closed window closes.
  virtual void set_window_event_handler(WindowEventHandler handler) = 0;

  // The tray icon; a failure throws ShellError. Where the desktop offers no tray that reports
  // clicks, the icon carries only its native menu: `tray_reports_clicks` then answers false.
  virtual void create_tray_icon(const TrayIconOptions& options) = 0;
  virtual bool has_tray_icon(const std::string& id) const = 0;
  virtual bool tray_reports_clicks() const = 0;
  // Changes of the tray icon throw ShellError.
  virtual void set_tray_tooltip(const std::string& id, const std::string& tooltip) = 0;
  virtual void set_tray_image(const std::string& id, const RgbaImage& image) = 0;
  // The menu the shell shows on a right click of the icon; its items reach the menu handler.
  virtual void set_tray_menu(const std::string& id, const std::vector<MenuNode>& menu) = 0;
  // Pops a native menu of these entries up at the pointer; its items reach the menu handler.
  virtual void popup_menu(const std::vector<MenuNode>& menu) = 0;
  // The program's own icon, or none.
  virtual std::optional<RgbaImage> default_window_icon() const = 0;
  virtual void set_tray_icon_event_handler(TrayIconEventHandler handler) = 0;
  virtual void set_menu_event_handler(MenuEventHandler handler) = 0;

  // Monitors: the one holding a point (physical pixels), the one a window is on.
  virtual std::optional<Monitor> monitor_at(double x, double y) const = 0;
  virtual std::optional<Monitor> window_monitor(const std::string& label) const = 0;
  // Every monitor of the display, none when there is no display.
  virtual std::vector<DisplayMonitor> monitors() const = 0;

  // Events to the pages: to one window, or to every window. Payloads keep their member order:
  // records with a fixed layout come as ordered JSON.
  virtual void emit_to(const std::string& label, const std::string& event,
                       const nlohmann::ordered_json& payload) = 0;
  virtual void emit_all(const std::string& event, const nlohmann::ordered_json& payload) = 0;

  // Dialogs: none answers a cancelled file dialog; false a cancelled or closed message.
  virtual std::optional<std::filesystem::path> show_file_dialog(const FileDialog& dialog) = 0;
  virtual bool show_message_dialog(const MessageDialog& dialog) = 0;
  // Shown on the main thread, from any thread, and not waited for.
  virtual void show_info_message(const InfoMessage& message) = 0;

  // A desktop notification; a desktop that cannot show it throws ShellError.
  virtual void notify(const std::string& title, const std::string& body) = 0;
  virtual void set_notification_click_handler(NotificationClickHandler handler) = 0;

  // Opening with the desktop's default programs; failures throw ShellError.
  virtual void open_url(const std::string& url) = 0;
  virtual void open_path(const std::filesystem::path& path) = 0;
  virtual void reveal_path(const std::filesystem::path& path) = 0;

  // Deep links of the program's scheme. A listener hears every link handed over after it was
  // added. The start links are the program's own command line's link, if it was started with
  // one. A second start's command line (program path first) that holds a single link of the
  // scheme makes it the current link and delivers it to the listeners.
  virtual void listen_deep_links(DeepLinkListener listener) = 0;
  virtual std::vector<std::string> start_deep_links() = 0;
  virtual void hand_over_deep_links(const std::vector<std::string>& args) = 0;

  // Ends the event loop with this exit code once the main window's page lets itself be left: a
  // page that objects (it holds edits) has the user asked, and one who stays keeps the program
  // running. Hiding a window never asks.
  virtual void exit(int code) = 0;
  // What `exit` asks first, for a restart into an installed update: true once the main page lets
  // itself be left, false when its user stays or a quit is ending the program meanwhile. Blocks
  // the calling thread until then; never called on the main thread.
  virtual bool ask_to_leave_main_page() = 0;
};

}  // namespace fq::platform
