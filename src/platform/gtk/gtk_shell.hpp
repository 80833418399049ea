#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compositing_choice.hpp"
#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/gtk_native_menu.hpp"
#include "platform/gtk/monitors.hpp"
#include "platform/gtk/notifications.hpp"
#include "platform/gtk/tray_icon.hpp"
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

  // Creates the windows, runs `ready`, then the event loop until an exit request passes
  // `on_run_event`, which then hears the exit; closes the windows and answers the exit code.
  // SIGTERM and SIGINT ask to exit with code 0, as the system does. Every exit asks the main page
  // first: one whose before-unload handler objects asks its user, who may choose to stay.
  int run(const std::vector<WindowOptions>& windows, const std::function<void()>& ready,
          RunEventHandler on_run_event);

  // One window's GTK objects; they belong to the main thread.
  struct Window;

 private:
  // --- Shell
  void post_to_main_impl(std::function<void()> work) override;
  void post_delayed_impl(std::chrono::milliseconds delay, std::function<void()> work) override;
  nlohmann::json window_command_impl(const std::string& label, std::string_view command,
                                     const Payload& args) override;
  void create_window_impl(const WindowOptions& options) override;
  void load_page_impl(const std::string& label) override;
  void show_window_impl(const std::string& label) override;
  void hide_window_impl(const std::string& label) override;
  void focus_window_impl(const std::string& label) override;
  void unminimize_window_impl(const std::string& label) override;
  void set_window_rect_impl(const std::string& label, const WindowRect& rect) override;
  void close_window_impl(const std::string& label) override;
  void create_tray_icon_impl(const TrayIconOptions& options) override;
  bool has_tray_icon_impl(const std::string& id) const override;
  bool tray_reports_clicks_impl() const override;
  void set_tray_tooltip_impl(const std::string& id, const std::string& tooltip) override;
  void set_tray_image_impl(const std::string& id, const RgbaImage& image) override;
  void set_tray_menu_impl(const std::string& id, const std::vector<MenuNode>& menu) override;
  void popup_menu_impl(const std::vector<MenuNode>& menu) override;
  std::optional<RgbaImage> default_window_icon_impl() const override;
  std::string page_drawing_impl() const override;
  std::optional<Monitor> monitor_at_impl(double x, double y) const override;
  std::optional<Monitor> window_monitor_impl(const std::string& label) const override;
  std::vector<DisplayMonitor> monitors_impl() const override;
  void emit_to_impl(const std::string& label, const std::string& event,
                    const nlohmann::ordered_json& payload) override;
  void emit_all_impl(const std::string& event, const nlohmann::ordered_json& payload) override;
  std::optional<std::filesystem::path> show_file_dialog_impl(const FileDialog& dialog) override;
  bool show_message_dialog_impl(const MessageDialog& dialog) override;
  void show_info_message_impl(const InfoMessage& message) override;
  void notify_impl(const std::string& title, const std::string& body) override;
  void open_url_impl(const std::string& url) override;
  void open_path_impl(const std::filesystem::path& path) override;
  void reveal_path_impl(const std::filesystem::path& path) override;
  void run_quit_step_impl(std::function<void()> step) override;
  void ask_main_page_impl() override;
  void confirm_with_main_page_impl(unsigned ticket) override;
  bool end_program_impl(int code) override;
  void ask_user_impl(const MessageDialog& question, std::function<void(bool)> answer) override;

  // Runs the work on the main thread and waits for it there; at once when already there.
  template <class Work>
  auto on_main(Work work) const -> decltype(work());
  // The main window's web view, whose web process the other windows share; null before it.
  WebKitWebView* main_view() const;
  // Main thread: the tray icon with this id, else ShellError.
  TrayIcon& require_tray(const std::string& id) const;
  GtkWindow* parent_window(const std::optional<std::string>& label) const;
  // Main thread: the window's widgets, placed where it was kept.
  std::unique_ptr<Window> build_window(const WindowOptions& options);
  void connect_window_signals(Window& window);
  void receive_page_message(Window& window, JSCValue* message, WebKitScriptMessageReply* reply);
  void send_event(const std::string& label, const std::string& event, const std::string& script);
  void remember_geometry(Window& window);
  void store_window_states();
  void destroy_windows();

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
  const std::filesystem::path window_state_file_;
  GObjectPtr<WebKitWebContext> context_;
  // Chosen when the first window is built: every view draws alike.
  std::optional<Compositing> compositing_;
  std::string page_drawing_;
  GObjectPtr<GdkPixbuf> icon_;

  // Main thread only.
  WindowStates window_states_;
  RunEventHandler on_run_event_;
  std::unique_ptr<TrayIcon> tray_icon_;
  // The last click on the tray icon, for a menu that pops up after it.
  GdkEventPtr last_tray_click_;
  std::unique_ptr<Notifier> notifier_;
  int exit_code_ = 0;
};

}  // namespace fq::platform::gtk
