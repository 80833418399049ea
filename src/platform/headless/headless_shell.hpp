#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/shell.hpp"

namespace fq::platform::headless {

struct SentEvent {
  std::optional<std::string> target;  // none: every window
  std::string event;
  nlohmann::ordered_json payload;
  bool operator==(const SentEvent&) const = default;
};

using DialogRequest = std::variant<FileDialog, MessageDialog, InfoMessage>;

struct Notification {
  std::string title;
  std::string body;
  bool operator==(const Notification&) const = default;
};

struct Opened {
  enum class Kind { url, path, reveal };
  Kind kind;
  std::string target;
  bool operator==(const Opened&) const = default;
};

struct ShellCommand {
  std::string label;
  std::string command;
  nlohmann::json args;  // null for a raw byte payload
  bool operator==(const ShellCommand&) const = default;
};

struct TrayIconState {
  std::string tooltip;
  std::optional<RgbaImage> image;  // none: the image it was made with
  std::optional<std::vector<MenuNode>> menu;
};

// One thing the program asked of the shell's windows, tray and deep links, in the order asked:
// "create_window", "show_window", "hide_window", "focus_window", "unminimize_window",
// "close_window" (target: the label), "create_tray_icon" (the id), "listen_deep_links",
// "start_deep_links" (no target), "emit_to" (the label and the event, as "main deep-link").
struct ShellStep {
  std::string operation;
  std::string target;
  bool operator==(const ShellStep&) const = default;
};

// The shell of the tests: windows are records, everything the program asks of the desktop goes
// into journals, dialogs take their answers from a script, and the main-thread queue runs only
// when the test drains it. The thread that constructs the shell is its main thread.
class HeadlessShell final : public Shell {
 public:
  // `command_line` (program path first) is the program's own: its link is the start link.
  explicit HeadlessShell(const std::vector<std::string>& command_line = {});

  // --- What a test does in the user's place
  // A page call from the window, through the handler every page call takes. Main thread only.
  std::future<Answer> invoke(const std::string& label, std::string command, Payload args);
  // Runs the queued main-thread work, including work queued meanwhile; answers how much ran.
  std::size_t drain_main_queue();
  // The clock of `post_delayed` stands still until a test moves it: this runs the timers that
  // come due, in the order they are due, each followed by the main queue. Main thread only.
  void advance_clock(std::chrono::milliseconds by);
  // Drains the main queue until the answer is there; false when the time ran out first. The
  // limit only tells a hung command from a slow one on a busy machine.
  bool run_until_ready(std::future<Answer>& answer,
                       std::chrono::milliseconds limit = std::chrono::seconds(60));
  void set_window_url(const std::string& label, std::string url);
  void set_window_scale(const std::string& label, double scale);
  void minimize_window(const std::string& label);
  // The user closes the window, or moves the focus away from it: the window-event hook hears it.
  // Main thread only.
  void request_close(const std::string& label);
  void lose_focus(const std::string& label);
  // The user drags the window to this outer position.
  void move_window(const std::string& label, std::int32_t x, std::int32_t y);
  // Makes every later window creation fail with this text; none makes it work again.
  void fail_window_creation(std::optional<std::string> error);
  // Answers for the dialogs to come, in order. A dialog without a scripted answer waits for one.
  void answer_file_dialog(std::optional<std::filesystem::path> choice);
  void answer_message_dialog(bool ok);
  // Waits until this many dialogs are open and waiting for an answer.
  bool wait_for_open_dialogs(std::size_t count,
                             std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // Waits until this many dialogs have been shown, answered or not.
  bool wait_for_dialogs(std::size_t count,
                        std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // The main page's before-unload handler objects to being left (it holds edits): a quit then
  // opens the leave confirmation, which waits for `answer_leave_confirmation`; so does a restart.
  void set_page_objects_to_leaving(bool objects);
  // The user answers the open leave confirmation; leaving lets the waiting quit end the program
  // and the waiting restart go on. Main thread only.
  void answer_leave_confirmation(bool leave);
  // How many leave confirmations were opened, and whether one waits for its answer.
  std::size_t leave_confirmations() const;
  bool leave_confirmation_open() const;
  // The main page's script is held busy: it answers nothing a quit asks until it is let go, then
  // what was asked meanwhile, in order. Main thread only.
  void hold_page(bool held);
  // The question the shell put to the user without waiting (whether to quit anyway; it is in the
  // dialog journal too): whether one waits for its answer, and the user's answer. Main thread
  // only.
  bool question_open() const;
  void answer_question(bool ok);
  // Makes every later opener call fail with this text; none makes it work again.
  void fail_opener(std::optional<std::string> error);
  // The same for making the tray icon and setting its tooltip and image, and for notifications.
  void fail_tray(std::optional<std::string> error);
  void fail_notifications(std::optional<std::string> error);
  void set_default_window_icon(std::optional<RgbaImage> icon);
  // A desktop whose tray only shows the icon's menu.
  void set_tray_reports_clicks(bool reports);
  // A monitor covering `bounds` (physical pixels); the first one added holds every window and is
  // the primary one.
  void add_monitor(const ScreenRect& bounds, const Monitor& monitor);
  // The user clicks the tray icon, chooses a native menu item, clicks a notification. Main
  // thread only.
  void tray_icon_event(const TrayIconEvent& event);
  void choose_menu_item(const std::string& id);
  void click_notification();
  // Runs on the sending thread before each event sent to one window is journaled, outside the
  // shell's lock: a test may hold the sender there until it lets it go.
  void set_event_hook(std::function<void(const SentEvent&)> hook);

  // --- Journals
  std::vector<SentEvent> events() const;
  std::vector<DialogRequest> dialogs() const;
  std::vector<Notification> notifications() const;
  std::vector<Opened> opened() const;
  std::vector<int> exit_codes() const;
  std::vector<ShellCommand> shell_commands() const;
  // Whether the window's page listens for the event: the windows the real shell would send it to.
  using Shell::listens;
  std::vector<ShellStep> steps() const;
  std::vector<TrayIconOptions> tray_icons() const;
  // The tray icon's current tooltip, image and menu.
  TrayIconState tray_icon_state() const;
  // The menus popped up at the pointer, in order.
  std::vector<std::vector<MenuNode>> popped_menus() const;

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
  std::string page_drawing_impl() const override { return {}; }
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
  // Quit steps run at once, under the lock.
  void run_quit_step_impl(std::function<void()> step) override;
  void ask_main_page_impl() override;
  void confirm_with_main_page_impl(unsigned ticket) override;
  bool end_program_impl(int code) override;
  void ask_user_impl(const MessageDialog& question, std::function<void(bool)> answer) override;
  void note_deep_link_call_impl(std::string_view operation) override;
  void note_shell_command_impl(const std::string& label, std::string_view command,
                               const Payload& args) override;

  // Under the lock.
  void note(std::string operation, std::string target = {});
  void open(Opened::Kind kind, std::string target);
  template <class T>
  T wait_for_answer(std::deque<T>& script, const DialogRequest& request);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<std::function<void()>> main_queue_;
  struct Timer {
    std::chrono::milliseconds due;
    std::uint64_t order;
    std::function<void()> work;
  };
  // The timers keep a lock of their own: a quit step, which runs under the shell's, sets one.
  std::mutex timers_mutex_;
  std::vector<Timer> timers_;
  std::chrono::milliseconds clock_{0};
  std::uint64_t timer_count_ = 0;
  std::optional<std::string> window_error_;
  std::vector<std::vector<MenuNode>> popped_menus_;
  std::deque<std::optional<std::filesystem::path>> file_answers_;
  std::deque<bool> message_answers_;
  std::size_t open_dialogs_ = 0;
  bool page_objects_to_leaving_ = false;
  std::size_t leave_confirmations_ = 0;
  bool leave_confirmation_open_ = false;
  bool page_held_ = false;
  bool held_leave_question_ = false;
  std::vector<unsigned> held_round_trips_;
  std::function<void(bool)> open_question_;
  std::optional<std::string> opener_error_;

  std::vector<SentEvent> events_;
  std::function<void(const SentEvent&)> event_hook_;
  std::vector<DialogRequest> dialogs_;
  std::vector<Notification> notifications_;
  std::vector<Opened> opened_;
  std::vector<int> exit_codes_;
  std::vector<ShellCommand> shell_commands_;
  std::vector<ShellStep> steps_;
  std::vector<TrayIconOptions> tray_icons_;
  TrayIconState tray_icon_state_;
  std::optional<std::string> tray_error_;
  std::optional<std::string> notification_error_;
  std::optional<RgbaImage> default_icon_;
  bool tray_reports_clicks_ = true;
  std::vector<std::pair<ScreenRect, Monitor>> monitors_;
};

}  // namespace fq::platform::headless
