#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/deep_link_hub.hpp"
#include "platform/event_subscriptions.hpp"
#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/gtk_native_menu.hpp"
#include "platform/gtk/monitors.hpp"
#include "platform/gtk/notifications.hpp"
#include "platform/gtk/tray_icon.hpp"
#include "platform/quit_gate.hpp"
#include "platform/run_event.hpp"
#include "platform/shell.hpp"
#include "platform/window_state.hpp"

namespace fq::platform::gtk {

struct GtkShellOptions {
  std::filesystem::path data_folder;   // website data and ".window-state.json"
  std::filesystem::path cache_folder;  // the web views' caches
  // Test builds only: WebDriver sessions may drive this window's web view, and with it the menu
  // panels' (the session switches to them as to windows of its own).
  std::optional<std::string> automated_window;
  // The program's command line (program path first): its link is the start link.
  std::vector<std::string> command_line;
};

// The desktop shell on GTK 3 and WebKitGTK: one web context shared by every window, our pages
// served from the asset table, the page interface injected into them, dialogs, notifications and
// the opener through the desktop's own services.
class GtkShell final : public Shell {
 public:
  // On the main thread, once GTK is initialised.
  explicit GtkShell(GtkShellOptions options);
  ~GtkShell() override;
  GtkShell(const GtkShell&) = delete;
  GtkShell& operator=(const GtkShell&) = delete;

  // Creates the windows, runs `ready`, then the event loop until an exit request passes
  // `on_run_event`, which then hears the exit; closes the windows and answers the exit code.
  // SIGTERM and SIGINT ask to exit with code 0. Every exit asks the main page first: one whose
  // before-unload handler objects asks its user, who may choose to stay.
  int run(const std::vector<WindowOptions>& windows, const std::function<void()>& ready,
          RunEventHandler on_run_event);

  // --- Shell
  void post_to_main(std::function<void()> work) override;
  void post_delayed(std::chrono::milliseconds delay, std::function<void()> work) override;
  bool on_main_thread() const override;
  void set_page_call_handler(PageCallHandler handler) override;
  nlohmann::json run_shell_command(const std::string& label, std::string_view command,
                                   const Payload& args) override;
  void create_window(const WindowOptions& options) override;
  std::optional<WindowRecord> window(const std::string& label) const override;
  std::vector<std::string> window_labels() const override;
  std::string window_url(const std::string& label) const override;
  void show_window(const std::string& label) override;
  void hide_window(const std::string& label) override;
  void focus_window(const std::string& label) override;
  void unminimize_window(const std::string& label) override;
  void set_window_rect(const std::string& label, const WindowRect& rect) override;
  void close_window(const std::string& label) override;
  void set_window_event_handler(WindowEventHandler handler) override;
  void create_tray_icon(const TrayIconOptions& options) override;
  bool has_tray_icon(const std::string& id) const override;
  bool tray_reports_clicks() const override;
  void set_tray_tooltip(const std::string& id, const std::string& tooltip) override;
  void set_tray_image(const std::string& id, const RgbaImage& image) override;
  void set_tray_menu(const std::string& id, const std::vector<MenuNode>& menu) override;
  void popup_menu(const std::vector<MenuNode>& menu) override;
  std::optional<RgbaImage> default_window_icon() const override;
  void set_tray_icon_event_handler(TrayIconEventHandler handler) override;
  void set_menu_event_handler(MenuEventHandler handler) override;
  std::optional<Monitor> monitor_at(double x, double y) const override;
  std::optional<Monitor> window_monitor(const std::string& label) const override;
  std::vector<DisplayMonitor> monitors() const override;
  void emit_to(const std::string& label, const std::string& event,
               const nlohmann::ordered_json& payload) override;
  void emit_all(const std::string& event, const nlohmann::ordered_json& payload) override;
  std::optional<std::filesystem::path> show_file_dialog(const FileDialog& dialog) override;
  bool show_message_dialog(const MessageDialog& dialog) override;
  void show_info_message(const InfoMessage& message) override;
  void notify(const std::string& title, const std::string& body) override;
  void set_notification_click_handler(NotificationClickHandler handler) override;
  void open_url(const std::string& url) override;
  void open_path(const std::filesystem::path& path) override;
  void reveal_path(const std::filesystem::path& path) override;
  void listen_deep_links(DeepLinkListener listener) override;
  std::vector<std::string> start_deep_links() override;
  void hand_over_deep_links(const std::vector<std::string>& args) override;
  void exit(int code) override;
  bool ask_to_leave_main_page() override;

  // One window; its GTK objects belong to the main thread, its record to the shell's lock.
  struct Window;

 private:
  // Runs the work on the main thread and waits for it there; at once when already there.
  template <class Work>
  auto on_main(Work work) const -> decltype(work());
  // The main window's web view, whose web process the other windows share; null before it.
  WebKitWebView* main_view() const;
  // Main thread: the tray icon with this id, else ShellError.
  TrayIcon& require_tray(const std::string& id) const;
  // Main thread: the window with this label, else ShellError.
  Window& require(const std::string& label) const;
  GtkWindow* parent_window(const std::optional<std::string>& label) const;
  void connect_window_signals(Window& window);
  void deliver_page_call(Window& window, JSCValue* message, WebKitScriptMessageReply* reply);
  void send_event(const std::string& label, const std::string& event, const std::string& script);
  void remember_geometry(Window& window);
  void store_window_states();
  // Main thread: asks the main page whether it may be left, unless the request joined a question
  // already open; `page_left` once it may.
  void ask_main_page(QuitGate::Next next);
  // Main thread: the main page let itself be left: a quit that asked ends the loop.
  void page_left();
  void request_exit(int code);
  void destroy_window(const std::string& label);
  // Main thread: what the window-event hook answers; false without one.
  bool window_event(const WindowEvent& event);

  static gboolean on_page_message(WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply* reply, gpointer window) noexcept;
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer window) noexcept;
  static gboolean on_configure(GtkWidget*, GdkEvent*, gpointer window) noexcept;
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer window) noexcept;
  static void on_visibility(GtkWidget* widget, gpointer window) noexcept;
  static void on_active(GObject*, GParamSpec*, gpointer window) noexcept;
  static void on_uri(GObject*, GParamSpec*, gpointer window) noexcept;
  static void on_popup_item(GtkMenuItem* item, gpointer shell) noexcept;
  static void on_load(WebKitWebView*, WebKitLoadEvent event, gpointer window) noexcept;
  // The view's web process ended: the page is loaded again, or given up for a message.
  static void on_web_process_ended(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                   gpointer window) noexcept;
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog,
                                   gpointer window) noexcept;
  static void on_main_view_close(WebKitWebView*, gpointer window) noexcept;

  const GtkShellOptions options_;
  const std::thread::id main_thread_;
  const std::filesystem::path window_state_file_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<GdkPixbuf> icon_;

  // Main thread only.
  WindowStates window_states_;
  RunEventHandler on_run_event_;
  WindowEventHandler on_window_event_;
  TrayIconEventHandler on_tray_icon_event_;
  MenuEventHandler on_menu_event_;
  std::unique_ptr<TrayIcon> tray_icon_;
  // The last click on the tray icon, for a menu that pops up after it.
  GdkEventPtr last_tray_click_;
  std::unique_ptr<Notifier> notifier_;
  QuitGate quit_gate_;
  int exit_code_ = 0;
  bool quitting_ = false;

  mutable std::mutex mutex_;
  EventSubscriptions subscriptions_;
  PageCallHandler page_call_handler_;
  std::map<std::string, std::unique_ptr<Window>> windows_;
  DeepLinkHub deep_links_;
};

}  // namespace fq::platform::gtk
