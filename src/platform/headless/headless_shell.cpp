/*
 * Plays the desktop for tests: window calls change records held by the base class, requests to the
 * desktop are appended to journals, and dialogs take their answers from queues the test fills.
 * Main-thread work and timers are only stored when posted; they run when the test calls
 * drain_main_queue or advance_clock. A single non-recursive mutex guards the journals, scripts and
 * queue, and changed_ wakes the threads that wait on them. Queued work, timers and the event hook
 * are called outside that mutex, so they may call back into the shell. Quit steps are the
 * exception: they run with it held, so the functions that serve them must not take it again.
 * Errors set through the fail_ methods are thrown before anything is recorded.
 */
#include "platform/headless/headless_shell.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/own_pages.hpp"
#include "util/panic.hpp"

namespace fq::platform::headless {
namespace {

// A dialog nobody scripted an answer for would hang its test; after this long it is a failure.
constexpr auto kUnansweredDialogLimit = std::chrono::seconds(60);

// Works on whichever dialog the variant holds, so a type added to DialogRequest needs a title
// member or this stops compiling.
std::string dialog_title(const DialogRequest& request) {
  return std::visit([](const auto& dialog) { return dialog.title; }, request);
}

}  // namespace

HeadlessShell::HeadlessShell(const std::vector<std::string>& command_line)
    : Shell(command_line, kUnansweredDialogLimit) {}

// Takes no lock, since its callers already hold mutex_ and a second lock on it would deadlock.
void HeadlessShell::note(std::string operation, std::string target) {
  steps_.push_back({std::move(operation), std::move(target)});
}

void HeadlessShell::post_to_main_impl(std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  main_queue_.push_back(std::move(work));
  changed_.notify_all();
}

// The due time counts from the test's clock, not from real time: with the clock at 200 ms, a delay
// of 50 ms is due at 250 ms. The running number keeps timers with the same due time in the order
// they were posted.
void HeadlessShell::post_delayed_impl(std::chrono::milliseconds delay, std::function<void()> work) {
  const std::scoped_lock lock(timers_mutex_);
  timers_.push_back({clock_ + delay, timer_count_++, std::move(work)});
}

// Steps from timer to timer instead of jumping to the end, so work sees the clock at its own due
// time. From 0, advancing by 100 ms with timers due at 100 and 50 runs the one at 50 first; if
// that one posts a further timer with a delay of 30, it is due at 80 and runs before the one at
// 100.
void HeadlessShell::advance_clock(std::chrono::milliseconds by) {
  if (!on_main_thread()) util::panic("clock moved off the main thread");
  // Work already queued may post timers, and their delays must count from the clock as it stood
  // before the move.
  drain_main_queue();
  std::chrono::milliseconds until{};
  {
    const std::scoped_lock lock(timers_mutex_);
    until = clock_ + by;
  }
  for (;;) {
    std::function<void()> work;
    {
      const std::scoped_lock lock(timers_mutex_);
      // Searched afresh on each round, because the work just run may have added timers that come
      // earlier than those left.
      const auto next = std::ranges::min_element(timers_, [](const Timer& a, const Timer& b) {
        return std::tie(a.due, a.order) < std::tie(b.due, b.order);
      });
      // A timer due exactly at the end of the span still runs. The clock lands on the end even
      // when no timer was due, so that later delays count from there.
      if (next == timers_.end() || next->due > until) {
        clock_ = until;
        return;
      }
      clock_ = next->due;
      // Moved out before the erase destroys the timer, and run after the lock is released, since
      // the work may post timers and would otherwise deadlock on timers_mutex_.
      work = std::move(next->work);
      timers_.erase(next);
    }
    work();
    drain_main_queue();
  }
}

// Answers null for every window command and changes no record; a test sees no effect from one
// here.
nlohmann::json HeadlessShell::window_command_impl(const std::string&, std::string_view,
                                                  const Payload&) {
  return nullptr;
}

void HeadlessShell::note_shell_command_impl(const std::string& label, std::string_view command,
                                            const Payload& args) {
  const std::scoped_lock lock(mutex_);
  // The pointer is null when the payload holds something other than JSON; the journal then gets a
  // null value in its place.
  const auto* json = std::get_if<nlohmann::json>(&args);
  shell_commands_.push_back({label, std::string(command), json ? *json : nlohmann::json()});
}

void HeadlessShell::create_window_impl(const WindowOptions& options) {
  const std::scoped_lock lock(mutex_);
  // Thrown before the record is added, so a failed creation leaves neither a window nor a step
  // behind.
  if (window_error_) throw ShellError(*window_error_);
  WindowRecord record;
  record.options = options;
  record.url = own_page_url(options.page);
  record.visible = options.visible;
  // Rounds to the nearest whole number, halves away from zero: 800.5 becomes 801.
  record.rect.width = static_cast<std::uint32_t>(std::lround(options.width));
  record.rect.height = static_cast<std::uint32_t>(std::lround(options.height));
  add_window(std::move(record));
  note("create_window", options.label);
  // A window made hidden does not take the focus, even when its options ask for it. Otherwise the
  // pass over all windows also clears the flag on the others, so that one window at most has the
  // focus.
  if (options.visible && options.focused) {
    change_every_window([&options](const std::string& label, WindowRecord& window) {
      window.focused = label == options.label;
    });
  }
}

// Without web views there is no page to load; the record says it was asked for.
void HeadlessShell::load_page_impl(const std::string&) {}

// Showing does not move the focus; that takes a focus_window call of its own.
void HeadlessShell::show_window_impl(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  change_window(label, [](WindowRecord& window) { window.visible = true; });
  note("show_window", label);
}

// A hidden window cannot keep the focus, and no other window is given it in its place.
void HeadlessShell::hide_window_impl(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  change_window(label, [](WindowRecord& window) {
    window.visible = false;
    window.focused = false;
  });
  note("hide_window", label);
}

// Sets the flag on the named window and clears it on the rest. It neither shows nor unminimizes
// the window, so a test can tell whether the program asked for those too.
void HeadlessShell::focus_window_impl(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  change_every_window([&label](const std::string& other, WindowRecord& window) {
    window.focused = other == label;
  });
  note("focus_window", label);
}

void HeadlessShell::unminimize_window_impl(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  change_window(label, [](WindowRecord& window) { window.minimized = false; });
  note("unminimize_window", label);
}

// Leaves no step in the journal and sends no moved event, unlike move_window, which plays the
// user's drag.
void HeadlessShell::set_window_rect_impl(const std::string& label, const WindowRect& rect) {
  change_window(label, [&rect](WindowRecord& window) { window.rect = rect; });
}

void HeadlessShell::close_window_impl(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  remove_window(label);
  note("close_window", label);
}

void HeadlessShell::create_tray_icon_impl(const TrayIconOptions& options) {
  const std::scoped_lock lock(mutex_);
  if (tray_error_) throw ShellError(*tray_error_);
  tray_icons_.push_back(options);
  // Only the tooltip is copied into the state; the image stays unset until set_tray_image_impl
  // gives one, which tells a test that the icon still shows its first image.
  tray_icon_state_.tooltip = options.tooltip;
  note("create_tray_icon", options.id);
}

bool HeadlessShell::has_tray_icon_impl(const std::string& id) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(tray_icons_, [&id](const auto& icon) { return icon.id == id; });
}

bool HeadlessShell::tray_reports_clicks_impl() const {
  const std::scoped_lock lock(mutex_);
  return tray_reports_clicks_;
}

// There is one tray state for all icons: the id goes into the journal but does not choose which
// state changes, nor is it checked against the icons made.
void HeadlessShell::set_tray_tooltip_impl(const std::string& id, const std::string& tooltip) {
  const std::scoped_lock lock(mutex_);
  if (tray_error_) throw ShellError(*tray_error_);
  tray_icon_state_.tooltip = tooltip;
  note("set_tray_tooltip", id);
}

void HeadlessShell::set_tray_image_impl(const std::string& id, const RgbaImage& image) {
  const std::scoped_lock lock(mutex_);
  if (tray_error_) throw ShellError(*tray_error_);
  tray_icon_state_.image = image;
  note("set_tray_image", id);
}

// Does not look at tray_error_, so menus can still be set while fail_tray makes the other tray
// calls throw.
void HeadlessShell::set_tray_menu_impl(const std::string& id, const std::vector<MenuNode>& menu) {
  const std::scoped_lock lock(mutex_);
  tray_icon_state_.menu = menu;
  note("set_tray_menu", id);
}

void HeadlessShell::popup_menu_impl(const std::vector<MenuNode>& menu) {
  const std::scoped_lock lock(mutex_);
  popped_menus_.push_back(menu);
  note("popup_menu");
}

std::vector<std::vector<MenuNode>> HeadlessShell::popped_menus() const {
  const std::scoped_lock lock(mutex_);
  return popped_menus_;
}

std::optional<RgbaImage> HeadlessShell::default_window_icon_impl() const {
  const std::scoped_lock lock(mutex_);
  return default_icon_;
}

// The left and top edges belong to a monitor, the right and bottom ones do not, so side by side
// monitors never both claim a point. With one 1920 wide at x 0 and the next starting at 1920, x
// 1919.5 is on the first and 1920 on the second. Where bounds overlap, the monitor added first
// wins.
std::optional<Monitor> HeadlessShell::monitor_at_impl(double x, double y) const {
  const std::scoped_lock lock(mutex_);
  for (const auto& [bounds, monitor] : monitors_) {
    if (x >= bounds.x && x < bounds.x + bounds.width && y >= bounds.y &&
        y < bounds.y + bounds.height) {
      return monitor;
    }
  }
  return std::nullopt;
}

// The window's position plays no part: a known window is on the first monitor added, and an
// unknown label or an empty list gives none.
std::optional<Monitor> HeadlessShell::window_monitor_impl(const std::string& label) const {
  const std::scoped_lock lock(mutex_);
  if (!window(label) || monitors_.empty()) return std::nullopt;
  return monitors_.front().second;
}

std::vector<DisplayMonitor> HeadlessShell::monitors_impl() const {
  const std::scoped_lock lock(mutex_);
  std::vector<DisplayMonitor> all;
  for (const auto& [bounds, monitor] : monitors_) {
    // The list is still empty when the third value is worked out for the first monitor, which
    // makes that one alone the primary.
    all.push_back({bounds, monitor, all.empty()});
  }
  return all;
}

void HeadlessShell::emit_to_impl(const std::string& label, const std::string& event,
                                 const nlohmann::ordered_json& payload) {
  SentEvent sent{label, event, payload};
  std::function<void(const SentEvent&)> hook;
  {
    const std::scoped_lock lock(mutex_);
    // Copied so that it can be called without the lock: a hook that holds the sender back would
    // otherwise block every other thread that needs the shell, the test's own included.
    hook = event_hook_;
  }
  if (hook) hook(sent);
  const std::scoped_lock lock(mutex_);
  // Journaled only once the hook has returned, so while a hook holds the sender, events() does not
  // list the event yet.
  events_.push_back(std::move(sent));
  note("emit_to", label + " " + event);
}

void HeadlessShell::set_event_hook(std::function<void(const SentEvent&)> hook) {
  const std::scoped_lock lock(mutex_);
  event_hook_ = std::move(hook);
}

// An event for all windows has no target, does not pass through the event hook and leaves no step.
void HeadlessShell::emit_all_impl(const std::string& event, const nlohmann::ordered_json& payload) {
  const std::scoped_lock lock(mutex_);
  events_.push_back({std::nullopt, event, payload});
}

// Blocks the calling thread until its script has an answer, then takes the oldest one. The wait
// releases mutex_, which lets answer_file_dialog or answer_message_dialog add the answer from
// another thread. With an answer scripted beforehand the wait returns without releasing the lock,
// so wait_for_open_dialogs never sees such a dialog as open; wait_for_dialogs still counts it.
template <class T>
T HeadlessShell::wait_for_answer(std::deque<T>& script, const DialogRequest& request) {
  std::unique_lock lock(mutex_);
  dialogs_.push_back(request);
  ++open_dialogs_;
  // Wakes tests waiting for a dialog to appear. It must be notify_all, as threads with different
  // conditions share changed_ and a single wake-up could reach one that cannot use it.
  changed_.notify_all();
  if (!changed_.wait_for(lock, kUnansweredDialogLimit, [&] { return !script.empty(); })) {
    util::panic("no scripted answer for the dialog: " + dialog_title(request));
  }
  --open_dialogs_;
  T answer = std::move(script.front());
  script.pop_front();
  return answer;
}

std::optional<std::filesystem::path> HeadlessShell::show_file_dialog_impl(
    const FileDialog& dialog) {
  return wait_for_answer(file_answers_, dialog);
}

bool HeadlessShell::show_message_dialog_impl(const MessageDialog& dialog) {
  return wait_for_answer(message_answers_, dialog);
}

// Journaled without waiting for an answer, so it counts for wait_for_dialogs but not for
// wait_for_open_dialogs.
void HeadlessShell::show_info_message_impl(const InfoMessage& message) {
  const std::scoped_lock lock(mutex_);
  dialogs_.push_back(message);
  changed_.notify_all();
}

void HeadlessShell::notify_impl(const std::string& title, const std::string& body) {
  const std::scoped_lock lock(mutex_);
  if (notification_error_) throw ShellError(*notification_error_);
  notifications_.push_back({title, body});
}

void HeadlessShell::fail_tray(std::optional<std::string> error) {
  const std::scoped_lock lock(mutex_);
  tray_error_ = std::move(error);
}

void HeadlessShell::fail_notifications(std::optional<std::string> error) {
  const std::scoped_lock lock(mutex_);
  notification_error_ = std::move(error);
}

void HeadlessShell::set_default_window_icon(std::optional<RgbaImage> icon) {
  const std::scoped_lock lock(mutex_);
  default_icon_ = std::move(icon);
}

void HeadlessShell::set_tray_reports_clicks(bool reports) {
  const std::scoped_lock lock(mutex_);
  tray_reports_clicks_ = reports;
}

void HeadlessShell::add_monitor(const ScreenRect& bounds, const Monitor& monitor) {
  const std::scoped_lock lock(mutex_);
  monitors_.emplace_back(bounds, monitor);
}

void HeadlessShell::fail_window_creation(std::optional<std::string> error) {
  const std::scoped_lock lock(mutex_);
  window_error_ = std::move(error);
}

void HeadlessShell::tray_icon_event(const TrayIconEvent& event) {
  if (!on_main_thread()) util::panic("tray event off the main thread");
  deliver_tray_icon_event(event);
}

void HeadlessShell::choose_menu_item(const std::string& id) {
  if (!on_main_thread()) util::panic("menu event off the main thread");
  deliver_menu_item(id);
}

void HeadlessShell::click_notification() {
  if (!on_main_thread()) util::panic("notification click off the main thread");
  deliver_notification_click();
}

TrayIconState HeadlessShell::tray_icon_state() const {
  const std::scoped_lock lock(mutex_);
  return tray_icon_state_;
}

// Takes the lock itself, unlike note, so callers must not hold it. A failing opener leaves no
// entry in the journal.
void HeadlessShell::open(Opened::Kind kind, std::string target) {
  const std::scoped_lock lock(mutex_);
  if (opener_error_) throw ShellError(*opener_error_);
  opened_.push_back({kind, std::move(target)});
}

void HeadlessShell::open_url_impl(const std::string& url) {
  open(Opened::Kind::url, url);
}

void HeadlessShell::open_path_impl(const std::filesystem::path& path) {
  open(Opened::Kind::path, path.string());
}

void HeadlessShell::reveal_path_impl(const std::filesystem::path& path) {
  open(Opened::Kind::reveal, path.string());
}

void HeadlessShell::note_deep_link_call_impl(std::string_view operation) {
  const std::scoped_lock lock(mutex_);
  note(std::string(operation));
}

// The step runs with mutex_ held, so it must not reach a method that locks it, such as the journal
// readers or the methods that change windows.
void HeadlessShell::run_quit_step_impl(std::function<void()> step) {
  const std::scoped_lock lock(mutex_);
  step();
}

// Takes no lock, since it is reached with mutex_ held, for one from hold_page. While the page is
// held, the question is kept as a flag: asked twice, it is put once on release. A page that
// objects opens the confirmation and leaves the outcome to answer_leave_confirmation; otherwise
// the view closes at once.
void HeadlessShell::ask_main_page_impl() {
  if (page_held_) {
    held_leave_question_ = true;
    return;
  }
  if (page_objects_to_leaving_) {
    ++leave_confirmations_;
    leave_confirmation_open_ = true;
    return leave_question_shown();
  }
  main_view_closing();
}

// Tickets that come in while the page is held are kept one by one and answered on release, in the
// order they came.
void HeadlessShell::confirm_with_main_page_impl(unsigned ticket) {
  if (page_held_) return held_round_trips_.push_back(ticket);
  // The scripted page has nothing left to decide.
  main_page_answered(ticket);
}

// Only journals the code, and takes no lock itself: it relies on its caller to hold mutex_.
bool HeadlessShell::end_program_impl(int code) {
  exit_codes_.push_back(code);
  // The test goes on: a later quit asks again.
  return false;
}

// Returns at once and keeps the callback for answer_question. Only one question is kept: a second
// one replaces the first callback, though both stay in the journal.
void HeadlessShell::ask_user_impl(const MessageDialog& question, std::function<void(bool)> answer) {
  dialogs_.push_back(question);
  open_question_ = std::move(answer);
}

void HeadlessShell::hold_page(bool held) {
  if (!on_main_thread()) util::panic("page held off the main thread");
  // What the page answers once let go goes to the quit question, as a quit step does.
  run_quit_step_impl([this, held] {
    page_held_ = held;
    if (held) return;
    // page_held_ is already false here, so the question is really put instead of being stored
    // again. Example: a leave question and tickets 3 and 4 arrive while held; on release the
    // question goes first, then 3, then 4.
    if (std::exchange(held_leave_question_, false)) ask_main_page_impl();
    // The list is emptied before the first answer goes out, so a ticket handled meanwhile cannot
    // disturb the loop, and a later release does not answer the same ones again.
    for (const unsigned ticket : std::exchange(held_round_trips_, {})) main_page_answered(ticket);
  });
}

bool HeadlessShell::question_open() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<bool>(open_question_);
}

void HeadlessShell::answer_question(bool ok) {
  if (!on_main_thread()) util::panic("question answered off the main thread");
  std::function<void(bool)> answer;
  {
    const std::scoped_lock lock(mutex_);
    if (!open_question_) util::panic("no question is open");
    // Taken out under the lock but called after it is released, since the answer may go on to a
    // quit step, which locks mutex_. Clearing it first also lets the answer open a new question
    // without that one being wiped.
    answer = std::exchange(open_question_, nullptr);
  }
  answer(ok);
}

void HeadlessShell::set_page_objects_to_leaving(bool objects) {
  const std::scoped_lock lock(mutex_);
  page_objects_to_leaving_ = objects;
}

void HeadlessShell::answer_leave_confirmation(bool leave) {
  if (!on_main_thread()) util::panic("leave confirmation answered off the main thread");
  const std::scoped_lock lock(mutex_);
  if (!leave_confirmation_open_) util::panic("no leave confirmation is open");
  // Cleared before the answer is passed on: if that leads to a new confirmation, its flag must not
  // be overwritten.
  leave_confirmation_open_ = false;
  leave_answered(leave);
}

std::size_t HeadlessShell::leave_confirmations() const {
  const std::scoped_lock lock(mutex_);
  return leave_confirmations_;
}

bool HeadlessShell::leave_confirmation_open() const {
  const std::scoped_lock lock(mutex_);
  return leave_confirmation_open_;
}

std::future<Answer> HeadlessShell::invoke(const std::string& label, std::string command,
                                          Payload args) {
  if (!on_main_thread()) util::panic("page call delivered off the main thread");
  // Shared because a promise cannot be copied, while the callback that holds it may have to be. If
  // all copies of the callback go away unanswered, the future becomes ready with a broken_promise
  // error instead of hanging.
  auto promise = std::make_shared<std::promise<Answer>>();
  std::future<Answer> answer = promise->get_future();
  // A second answer to one call throws here, in the thread that gave it: a fault, not a retry.
  if (!deliver_page_call(label, std::move(command), std::move(args),
                         [promise](Answer given) { promise->set_value(std::move(given)); })) {
    util::panic("page call before a handler was set");
  }
  return answer;
}

// Each piece of work leaves the queue before it runs, outside the lock, so it can post more or
// drain the queue itself. If the one queued item posts another, both run and the answer is 2. Work
// that keeps posting itself again would never let this return.
std::size_t HeadlessShell::drain_main_queue() {
  if (!on_main_thread()) util::panic("main-thread queue drained off the main thread");
  std::size_t ran = 0;
  for (;;) {
    std::function<void()> work;
    {
      const std::scoped_lock lock(mutex_);
      if (main_queue_.empty()) return ran;
      work = std::move(main_queue_.front());
      main_queue_.pop_front();
    }
    work();
    ++ran;
  }
}

// Alternates between the queue and a wait of 1 ms, since the answer may need main-thread work that
// another thread has yet to post. The limit is checked after both, so even a limit of zero drains
// once, but it cannot interrupt work that is running. Timers do not fire here: an answer that
// depends on one needs advance_clock.
bool HeadlessShell::run_until_ready(std::future<Answer>& answer, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    drain_main_queue();
    if (answer.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

void HeadlessShell::set_window_url(const std::string& label, std::string url) {
  change_window(label, [&url](WindowRecord& window) { window.url = std::move(url); });
}

void HeadlessShell::set_window_scale(const std::string& label, double scale) {
  change_window(label, [scale](WindowRecord& window) { window.scale = scale; });
}

void HeadlessShell::minimize_window(const std::string& label) {
  change_window(label, [](WindowRecord& window) { window.minimized = true; });
}

// Changes no record itself; the window stays until close_window_impl removes it.
void HeadlessShell::request_close(const std::string& label) {
  if (!on_main_thread()) util::panic("window closed off the main thread");
  close_requested(label);
}

// The record changes before the event goes out, so a handler that looks at the window finds it
// without focus already. No other window gains the focus.
void HeadlessShell::lose_focus(const std::string& label) {
  if (!on_main_thread()) util::panic("focus moved off the main thread");
  change_window(label, [](WindowRecord& window) { window.focused = false; });
  deliver_window_event({WindowEvent::Kind::focus_lost, label});
}

void HeadlessShell::move_window(const std::string& label, std::int32_t x, std::int32_t y) {
  if (!on_main_thread()) util::panic("window moved off the main thread");
  change_window(label, [x, y](WindowRecord& window) {
    window.rect.x = x;
    window.rect.y = y;
  });
  deliver_window_event({WindowEvent::Kind::moved, label, x, y});
}

// File and message dialogs have separate scripts, so order matters only within each kind. An empty
// choice is an answer too and ends the wait.
void HeadlessShell::answer_file_dialog(std::optional<std::filesystem::path> choice) {
  const std::scoped_lock lock(mutex_);
  file_answers_.push_back(std::move(choice));
  changed_.notify_all();
}

void HeadlessShell::answer_message_dialog(bool ok) {
  const std::scoped_lock lock(mutex_);
  message_answers_.push_back(ok);
  changed_.notify_all();
}

// Counts the dialogs blocked at this moment, so it returns true only while enough threads wait at
// once; wait_for_dialogs looks at the journal, which never shrinks.
bool HeadlessShell::wait_for_open_dialogs(std::size_t count,
                                          std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return open_dialogs_ >= count; });
}

bool HeadlessShell::wait_for_dialogs(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return dialogs_.size() >= count; });
}

void HeadlessShell::fail_opener(std::optional<std::string> error) {
  const std::scoped_lock lock(mutex_);
  opener_error_ = std::move(error);
}

// Like the other journal readers, returns a copy made under the lock, so a test can examine it
// while other threads go on adding entries.
std::vector<SentEvent> HeadlessShell::events() const {
  const std::scoped_lock lock(mutex_);
  return events_;
}

std::vector<DialogRequest> HeadlessShell::dialogs() const {
  const std::scoped_lock lock(mutex_);
  return dialogs_;
}

std::vector<Notification> HeadlessShell::notifications() const {
  const std::scoped_lock lock(mutex_);
  return notifications_;
}

std::vector<Opened> HeadlessShell::opened() const {
  const std::scoped_lock lock(mutex_);
  return opened_;
}

std::vector<int> HeadlessShell::exit_codes() const {
  const std::scoped_lock lock(mutex_);
  return exit_codes_;
}

std::vector<ShellCommand> HeadlessShell::shell_commands() const {
  const std::scoped_lock lock(mutex_);
  return shell_commands_;
}

std::vector<ShellStep> HeadlessShell::steps() const {
  const std::scoped_lock lock(mutex_);
  return steps_;
}

std::vector<TrayIconOptions> HeadlessShell::tray_icons() const {
  const std::scoped_lock lock(mutex_);
  return tray_icons_;
}

}  // namespace fq::platform::headless
