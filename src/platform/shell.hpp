#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/caller.hpp"
#include "platform/deep_link_hub.hpp"
#include "platform/event_subscriptions.hpp"
#include "platform/page_call.hpp"
#include "platform/quit_gate.hpp"
#include "platform/shell_types.hpp"

namespace fq::platform {

// The desktop shell the program runs in: the event loop on the main thread, windows with one web
// view each, the page-to-host channel, and the desktop facilities. The shell keeps what every
// desktop shares: the window records and their lookups, the page-call handler, the pages' event
// subscriptions, the handlers of desktop events, the deep links and the quit question. A backend
// (the GTK program, the headless one of the tests) supplies only the protected `*_impl`
// operations: each public call does the bookkeeping, then asks the backend for what differs.
//
// Threads: `post_to_main`, the window queries, `emit*`, `notify`, the opener and `exit` may be
// called from any thread; window changes belong to the main thread. Dialogs block the calling
// thread until the user answers and must never be called on the main thread: the backend runs
// them there while the caller waits.
class Shell {
 public:
  virtual ~Shell() = default;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Main thread.
  void post_to_main(std::function<void()> work) { post_to_main_impl(std::move(work)); }
  // Runs the work on the main thread once the delay has passed: a timer of the event loop.
  void post_delayed(std::chrono::milliseconds delay, std::function<void()> work) {
    post_delayed_impl(delay, std::move(work));
  }
  // The thread that made the shell.
  bool on_main_thread() const { return std::this_thread::get_id() == main_thread_; }

  // The page-to-host channel: every page call goes to this one handler, set before the loop runs.
  void set_page_call_handler(PageCallHandler handler);
  // The shell's own operations that pages call ("plugin:" names), after the permission check.
  nlohmann::json run_shell_command(const std::string& label, std::string_view command,
                                   const Payload& args);

  // Windows by label. A failure throws ShellError.
  void create_window(const WindowOptions& options);
  std::optional<WindowRecord> window(const std::string& label) const;
  std::vector<std::string> window_labels() const;
  // The address the window's web view shows now; throws ShellError for a window that is gone.
  std::string window_url(const std::string& label) const;
  // Sends the window's web view to its page, once: a window made with `page_later` waits for
  // this or its first show.
  void load_page(const std::string& label);
  // Loads the window's page first if it waits for it.
  void show_window(const std::string& label);
  void hide_window(const std::string& label);
  void focus_window(const std::string& label);
  void unminimize_window(const std::string& label);
  void set_window_rect(const std::string& label, const WindowRect& rect);
  void close_window(const std::string& label);
  // The app-wide window-event hook; without one a closed window closes.
  void set_window_event_handler(WindowEventHandler handler);

  // The tray icon; a failure throws ShellError. Where the desktop offers no tray that reports
  // clicks, the icon carries only its native menu: `tray_reports_clicks` then answers false.
  void create_tray_icon(const TrayIconOptions& options) { create_tray_icon_impl(options); }
  bool has_tray_icon(const std::string& id) const { return has_tray_icon_impl(id); }
  bool tray_reports_clicks() const { return tray_reports_clicks_impl(); }
  // Changes of the tray icon throw ShellError.
  void set_tray_tooltip(const std::string& id, const std::string& tooltip) {
    set_tray_tooltip_impl(id, tooltip);
  }
  void set_tray_image(const std::string& id, const RgbaImage& image) {
    set_tray_image_impl(id, image);
  }
  // The menu the shell shows on a right click of the icon; its items reach the menu handler.
  void set_tray_menu(const std::string& id, const std::vector<MenuNode>& menu) {
    set_tray_menu_impl(id, menu);
  }
  // Pops a native menu of these entries up at the pointer; its items reach the menu handler.
  void popup_menu(const std::vector<MenuNode>& menu) { popup_menu_impl(menu); }
  // The program's own icon, or none.
  std::optional<RgbaImage> default_window_icon() const { return default_window_icon_impl(); }
  // How the pages are drawn (compositing and why), for the start's log; empty where it doesn't
  // apply. The windows are built before the log is open, so the shell keeps it until asked.
  std::string page_drawing() const { return page_drawing_impl(); }
  void set_tray_icon_event_handler(TrayIconEventHandler handler);
  void set_menu_event_handler(MenuEventHandler handler);

  // Monitors: the one holding a point (physical pixels), the one a window is on.
  std::optional<Monitor> monitor_at(double x, double y) const { return monitor_at_impl(x, y); }
  std::optional<Monitor> window_monitor(const std::string& label) const {
    return window_monitor_impl(label);
  }
  // Every monitor of the display, none when there is no display.
  std::vector<DisplayMonitor> monitors() const { return monitors_impl(); }

  // Events to the pages: to one window, or to every window. Payloads keep their member order:
  // records with a fixed layout come as ordered JSON. Only windows whose page listens for the
  // event receive it.
  void emit_to(const std::string& label, const std::string& event,
               const nlohmann::ordered_json& payload) {
    emit_to_impl(label, event, payload);
  }
  void emit_all(const std::string& event, const nlohmann::ordered_json& payload) {
    emit_all_impl(event, payload);
  }

  // Dialogs: none answers a cancelled file dialog; false a cancelled or closed message.
  std::optional<std::filesystem::path> show_file_dialog(const FileDialog& dialog);
  bool show_message_dialog(const MessageDialog& dialog);
  // Shown on the main thread, from any thread, and not waited for.
  void show_info_message(const InfoMessage& message) { show_info_message_impl(message); }

  // A desktop notification; a desktop that cannot show it throws ShellError.
  void notify(const std::string& title, const std::string& body) { notify_impl(title, body); }
  void set_notification_click_handler(NotificationClickHandler handler);

  // Opening with the desktop's default programs; failures throw ShellError.
  void open_url(const std::string& url) { open_url_impl(url); }
  void open_path(const std::filesystem::path& path) { open_path_impl(path); }
  void reveal_path(const std::filesystem::path& path) { reveal_path_impl(path); }

  // Deep links of the program's scheme. A listener hears every link handed over after it was
  // added. The start links are the program's own command line's link, if it was started with
  // one. A second start's command line (program path first) that holds a single link of the
  // scheme makes it the current link and delivers it to the listeners, on the main thread.
  void listen_deep_links(DeepLinkListener listener);
  std::vector<std::string> start_deep_links();
  void hand_over_deep_links(const std::vector<std::string>& args);

  // Ends the event loop with this exit code once the main window's page lets itself be left: a
  // page that objects (it holds edits) has the user asked, and one who stays keeps the program
  // running. A page that does not answer within `kPageAnswerLimit` (its script caught in a loop)
  // has the user asked whether to quit anyway; one who waits keeps the quit waiting for the page,
  // and the next quit asks again. Hiding a window never asks.
  void exit(int code);
  // The same for an end the system asks for (SIGTERM at a logout or a shutdown, SIGINT): nobody
  // is there to ask, so a page that does not answer within the limit no longer holds it.
  void exit_for_system(int code);
  // What `exit` asks first, for a restart into an installed update: true once the main page lets
  // itself be left, false when its user stays or a quit is ending the program meanwhile. Blocks
  // the calling thread until then; never called on the main thread.
  bool ask_to_leave_main_page();

 protected:
  // What a backend keeps of a window beyond its record (its toolkit objects); let go on the
  // main thread when the window goes.
  class NativeWindow {
   public:
    virtual ~NativeWindow() = default;
  };

  // `command_line` (program path first) is the program's own: its link is the start link. A
  // leave question unanswered after `unanswered_limit` is a fault (the tests' shell); none waits
  // as long as the user takes.
  explicit Shell(const std::vector<std::string>& command_line,
                 std::optional<std::chrono::milliseconds> unanswered_limit = std::nullopt);

  // --- What each backend does its own way
  virtual void post_to_main_impl(std::function<void()> work) = 0;
  virtual void post_delayed_impl(std::chrono::milliseconds delay, std::function<void()> work) = 0;
  // Shell commands beyond the event subscriptions, for a window that exists.
  virtual nlohmann::json window_command_impl(const std::string& label, std::string_view command,
                                             const Payload& args) = 0;
  // Builds the window and enters it with `add_window`, its page not yet asked for; the label is
  // still free when asked.
  virtual void create_window_impl(const WindowOptions& options) = 0;
  // For a window that exists when asked.
  virtual void load_page_impl(const std::string& label) = 0;
  virtual void show_window_impl(const std::string& label) = 0;
  virtual void hide_window_impl(const std::string& label) = 0;
  virtual void focus_window_impl(const std::string& label) = 0;
  virtual void unminimize_window_impl(const std::string& label) = 0;
  virtual void set_window_rect_impl(const std::string& label, const WindowRect& rect) = 0;
  // Takes the window down and lets go of it with `remove_window`.
  virtual void close_window_impl(const std::string& label) = 0;
  virtual void create_tray_icon_impl(const TrayIconOptions& options) = 0;
  virtual bool has_tray_icon_impl(const std::string& id) const = 0;
  virtual bool tray_reports_clicks_impl() const = 0;
  virtual void set_tray_tooltip_impl(const std::string& id, const std::string& tooltip) = 0;
  virtual void set_tray_image_impl(const std::string& id, const RgbaImage& image) = 0;
  virtual void set_tray_menu_impl(const std::string& id, const std::vector<MenuNode>& menu) = 0;
  virtual void popup_menu_impl(const std::vector<MenuNode>& menu) = 0;
  virtual std::optional<RgbaImage> default_window_icon_impl() const = 0;
  virtual std::string page_drawing_impl() const = 0;
  virtual std::optional<Monitor> monitor_at_impl(double x, double y) const = 0;
  virtual std::optional<Monitor> window_monitor_impl(const std::string& label) const = 0;
  virtual std::vector<DisplayMonitor> monitors_impl() const = 0;
  virtual void emit_to_impl(const std::string& label, const std::string& event,
                            const nlohmann::ordered_json& payload) = 0;
  virtual void emit_all_impl(const std::string& event, const nlohmann::ordered_json& payload) = 0;
  // Off the main thread.
  virtual std::optional<std::filesystem::path> show_file_dialog_impl(const FileDialog& dialog) = 0;
  virtual bool show_message_dialog_impl(const MessageDialog& dialog) = 0;
  virtual void show_info_message_impl(const InfoMessage& message) = 0;
  virtual void notify_impl(const std::string& title, const std::string& body) = 0;
  virtual void open_url_impl(const std::string& url) = 0;
  virtual void open_path_impl(const std::filesystem::path& path) = 0;
  virtual void reveal_path_impl(const std::filesystem::path& path) = 0;
  // Runs a step of the quit question where the backend keeps those steps in order, one at a
  // time; the quit operations below are only called inside such a step.
  virtual void run_quit_step_impl(std::function<void()> step) = 0;
  // Asks the main window's page whether it may be left (the window exists when asked); the
  // answer comes through `main_view_closing` or `leave_answered`, its question through
  // `leave_question_shown`.
  virtual void ask_main_page_impl() = 0;
  // Sends a round trip through the main page that it answers only after whatever it is deciding
  // now, its leave question included; the answer, or the page's end, comes back through
  // `main_page_answered` with this ticket.
  virtual void confirm_with_main_page_impl(unsigned ticket) = 0;
  // The main page let itself be left for a quit with this exit code: true when the program now
  // ends, after which no quit or restart asks the page again.
  virtual bool end_program_impl(int code) = 0;
  // Puts the question to the user and returns at once; `answer` hears the choice exactly once, on
  // the main thread (a question closed unanswered declines).
  virtual void ask_user_impl(const MessageDialog& question, std::function<void(bool)> answer) = 0;
  // What the shell answered without the backend, for a backend that journals what the program
  // asked: the deep-link calls and the pages' shell commands.
  virtual void note_deep_link_call_impl(std::string_view /*operation*/) {}
  virtual void note_shell_command_impl(const std::string& /*label*/, std::string_view /*command*/,
                                       const Payload& /*args*/) {}

  // --- The window records, for the backends
  // Enters a new window; ShellError when the label is taken.
  void add_window(WindowRecord record, std::unique_ptr<NativeWindow> native = nullptr);
  // Takes the window out of the records and ends its page's subscriptions; the caller lets go of
  // its native part. None for a window that is gone.
  std::unique_ptr<NativeWindow> remove_window(const std::string& label);
  // Changes one window's record; ShellError for a window that is gone.
  void change_window(const std::string& label, const std::function<void(WindowRecord&)>& change);
  void change_every_window(
      const std::function<void(const std::string& label, WindowRecord&)>& change);
  // The backend's part of the window, or null.
  template <class Native>
  Native* find_native(const std::string& label) const {
    const std::scoped_lock lock(mutex_);
    const auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : static_cast<Native*>(found->second.native.get());
  }
  // The same, or ShellError for a window that is gone.
  template <class Native>
  Native& require_native(const std::string& label) const {
    Native* native = find_native<Native>(label);
    if (!native) throw ShellError("window not found: " + label);
    return *native;
  }
  void require_window(const std::string& label) const;

  // --- What the desktop and the pages tell the program
  // Hands a page's call from the window to the page-call handler; false when none is set yet.
  bool deliver_page_call(const std::string& label, std::string command, Payload args,
                         AnswerChannel answer);
  // Main thread: what the window-event hook answers; false without one.
  bool deliver_window_event(const WindowEvent& event);
  // Main thread: the user closes the window; unless the window-event hook keeps it, it closes.
  void close_requested(const std::string& label);
  void deliver_tray_icon_event(const TrayIconEvent& event);
  void deliver_menu_item(const std::string& id);
  void deliver_notification_click();
  // A new document in the window: the old one's subscriptions end with it.
  void page_replaced(const std::string& label) { subscriptions_.drop_window(label); }
  // Whether the window's page listens for the event: the windows an event is sent to.
  bool listens(const std::string& label, std::string_view event) const {
    return subscriptions_.listens(label, event);
  }

  // --- The quit question, inside a quit step
  // The main view says it may be closed. A view also says so when its page was too slow to
  // answer the before-unload question, so this only starts a round trip through the page, whose
  // answer decides.
  void main_view_closing();
  // The round trip with this ticket came back: once no leave question waits for the user, a
  // quit that asked ends the program. An answer to an earlier question settles nothing.
  void main_page_answered(unsigned ticket) { end_quit(quit_gate_.page_answered(ticket)); }
  // The page put its own leave confirmation to the user.
  void leave_question_shown() { quit_gate_.question_shown(); }
  // The user answered the page's own leave confirmation; leaving confirms as the view's close.
  void leave_answered(bool leave);

 private:
  struct WindowEntry {
    WindowRecord record;
    std::unique_ptr<NativeWindow> native;
  };

  void request_quit(int code, QuitGate::Asker asker);
  // Asks the main page unless the request joined a question already open.
  void ask_main_page(QuitGate::Next next);
  // Starts the limit of the page's answer for the waiting quit, unless one runs.
  void limit_page_answer();
  void page_answer_limit_passed(unsigned ticket);
  // The main page let itself be left for a quit with this code, if one asked.
  void end_quit(std::optional<int> code);
  // The handler as it is now, called outside the lock: a handler may call the shell.
  template <class Handler>
  Handler current(const Handler& handler) const {
    const std::scoped_lock lock(mutex_);
    return handler;
  }

  const std::thread::id main_thread_;
  const std::optional<std::chrono::milliseconds> unanswered_limit_;
  mutable std::mutex mutex_;
  std::map<std::string, WindowEntry> windows_;
  PageCallHandler page_call_handler_;
  WindowEventHandler window_event_handler_;
  TrayIconEventHandler tray_icon_event_handler_;
  MenuEventHandler menu_event_handler_;
  NotificationClickHandler notification_click_handler_;
  EventSubscriptions subscriptions_;
  DeepLinkHub deep_links_;
  // Inside quit steps only.
  QuitGate quit_gate_;
  bool ending_ = false;
};

}  // namespace fq::platform
