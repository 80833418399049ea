/*
 * Holds the part of the shell that does not depend on the backend: window records, event handlers,
 * and the rules for dialogs and quitting. Calls check the label or the thread and pass on to a
 * function ending in _impl; page calls and desktop events come the other way, through the handlers
 * set here. Window records are read and changed under mutex_, which is not held when the backend
 * is called. Quits and restarts pass through quit_gate_, whose verdicts decide when the page is
 * asked, when a limit starts and when end_quit ends the program.
 */
#include "platform/shell.hpp"

#include <future>
#include <utility>

#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "logs/host_log.hpp"
#include "platform/unanswered_page_question.hpp"
#include "platform/window_caller.hpp"
#include "util/panic.hpp"

namespace fq::platform {
namespace {

// The real shell runs dialogs on the main thread while the caller waits: asked from the main
// thread itself, one would wait forever.
void refuse_dialog_on(bool main_thread, const std::string& title) {
  if (main_thread) util::panic("dialog requested on the main thread: " + title);
}

ShellError label_taken(const std::string& label) {
  return ShellError("a window labelled '" + label + "' already exists");
}

}  // namespace

Shell::Shell(const std::vector<std::string>& command_line,
             std::optional<std::chrono::milliseconds> unanswered_limit)
    : main_thread_(std::this_thread::get_id()),
      unanswered_limit_(unanswered_limit),
      deep_links_(std::string(config::kDeepLinkScheme), command_line) {}

// --- The page-to-host channel

void Shell::set_page_call_handler(PageCallHandler handler) {
  const std::scoped_lock lock(mutex_);
  page_call_handler_ = std::move(handler);
}

bool Shell::deliver_page_call(const std::string& label, std::string command, Payload args,
                              AnswerChannel answer) {
  // A local copy keeps the handler alive for the whole call, even if another one is set meanwhile.
  const PageCallHandler handler = current(page_call_handler_);
  if (!handler) return false;
  // The caller is this web view's window, whatever the page may claim.
  handler(PageCall{std::move(command), std::move(args),
                   std::make_shared<WindowCaller>(*this, label), std::move(answer)});
  return true;
}

nlohmann::json Shell::run_shell_command(const std::string& label, std::string_view command,
                                        const Payload& args) {
  note_shell_command_impl(label, command, args);
  require_window(label);
  if (auto answer = subscriptions_.run(label, command, args)) return *answer;
  return window_command_impl(label, command, args);
}

// --- Windows

void Shell::require_window(const std::string& label) const {
  const std::scoped_lock lock(mutex_);
  if (!windows_.contains(label)) throw ShellError("window not found: " + label);
}

void Shell::add_window(WindowRecord record, std::unique_ptr<NativeWindow> native) {
  const std::scoped_lock lock(mutex_);
  const std::string label = record.options.label;
  // Checked under the same lock as the insertion, so of two creations racing for one label only
  // one gets in.
  if (windows_.contains(label)) throw label_taken(label);
  windows_.emplace(label, WindowEntry{std::move(record), std::move(native)});
}

// Hands the native window to the caller, so that it is destroyed after mutex_ is released rather
// than under it. An unknown label gives null and leaves the subscriptions alone.
std::unique_ptr<Shell::NativeWindow> Shell::remove_window(const std::string& label) {
  std::unique_ptr<NativeWindow> native;
  {
    const std::scoped_lock lock(mutex_);
    const auto found = windows_.find(label);
    if (found == windows_.end()) return nullptr;
    native = std::move(found->second.native);
    windows_.erase(found);
  }
  subscriptions_.drop_window(label);
  return native;
}

void Shell::change_window(const std::string& label,
                          const std::function<void(WindowRecord&)>& change) {
  // The lock is held while change runs, so change should do no more than edit the record;
  // load_page carries its decision out in a flag and calls the backend afterwards.
  const std::scoped_lock lock(mutex_);
  const auto found = windows_.find(label);
  if (found == windows_.end()) throw ShellError("window not found: " + label);
  change(found->second.record);
}

void Shell::change_every_window(
    const std::function<void(const std::string& label, WindowRecord&)>& change) {
  const std::scoped_lock lock(mutex_);
  for (auto& [label, entry] : windows_) change(label, entry.record);
}

void Shell::create_window(const WindowOptions& options) {
  // Checked again as the window is entered; asking first spares building one in vain.
  if (window(options.label)) throw label_taken(options.label);
  create_window_impl(options);
  // The backend must have entered the window by now, as load_page throws for an unknown label.
  // With page_later the page waits for load_page or the first show_window.
  if (!options.page_later) load_page(options.label);
}

void Shell::load_page(const std::string& label) {
  bool ask = false;
  // Testing and setting page_asked in one locked step keeps two callers from both loading the
  // page: the first swaps false for true and asks, a later one finds true and does not.
  change_window(label,
                [&ask](WindowRecord& window) { ask = !std::exchange(window.page_asked, true); });
  if (ask) load_page_impl(label);
}

std::optional<WindowRecord> Shell::window(const std::string& label) const {
  const std::scoped_lock lock(mutex_);
  const auto found = windows_.find(label);
  if (found == windows_.end()) return std::nullopt;
  return found->second.record;
}

std::vector<std::string> Shell::window_labels() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> labels;
  for (const auto& entry : windows_) labels.push_back(entry.first);
  return labels;
}

std::string Shell::window_url(const std::string& label) const {
  const std::scoped_lock lock(mutex_);
  const auto found = windows_.find(label);
  if (found == windows_.end()) throw ShellError("window not found: " + label);
  return found->second.record.url;
}

void Shell::show_window(const std::string& label) {
  // Loads a page that was left for later. It also throws for an unknown label, so this method
  // needs no require_window.
  load_page(label);
  show_window_impl(label);
}

void Shell::hide_window(const std::string& label) {
  require_window(label);
  hide_window_impl(label);
}

void Shell::focus_window(const std::string& label) {
  require_window(label);
  focus_window_impl(label);
}

void Shell::unminimize_window(const std::string& label) {
  require_window(label);
  unminimize_window_impl(label);
}

void Shell::set_window_rect(const std::string& label, const WindowRect& rect) {
  require_window(label);
  set_window_rect_impl(label, rect);
}

void Shell::close_window(const std::string& label) {
  require_window(label);
  close_window_impl(label);
}

// --- Desktop events

void Shell::set_window_event_handler(WindowEventHandler handler) {
  const std::scoped_lock lock(mutex_);
  window_event_handler_ = std::move(handler);
}

bool Shell::deliver_window_event(const WindowEvent& event) {
  const WindowEventHandler handler = current(window_event_handler_);
  return handler && handler(event);
}

void Shell::close_requested(const std::string& label) {
  require_window(label);
  // True means the handler has dealt with the request, and the window is not closed here; false,
  // or no handler at all, closes it.
  if (deliver_window_event({WindowEvent::Kind::close_requested, label})) return;
  close_window(label);
}

void Shell::set_tray_icon_event_handler(TrayIconEventHandler handler) {
  const std::scoped_lock lock(mutex_);
  tray_icon_event_handler_ = std::move(handler);
}

void Shell::deliver_tray_icon_event(const TrayIconEvent& event) {
  if (const TrayIconEventHandler handler = current(tray_icon_event_handler_)) handler(event);
}

void Shell::set_menu_event_handler(MenuEventHandler handler) {
  const std::scoped_lock lock(mutex_);
  menu_event_handler_ = std::move(handler);
}

void Shell::deliver_menu_item(const std::string& id) {
  if (const MenuEventHandler handler = current(menu_event_handler_)) handler(id);
}

void Shell::set_notification_click_handler(NotificationClickHandler handler) {
  const std::scoped_lock lock(mutex_);
  notification_click_handler_ = std::move(handler);
}

void Shell::deliver_notification_click() {
  if (const NotificationClickHandler handler = current(notification_click_handler_)) handler();
}

// --- Dialogs

std::optional<std::filesystem::path> Shell::show_file_dialog(const FileDialog& dialog) {
  refuse_dialog_on(on_main_thread(), dialog.title);
  return show_file_dialog_impl(dialog);
}

bool Shell::show_message_dialog(const MessageDialog& dialog) {
  refuse_dialog_on(on_main_thread(), dialog.title);
  return show_message_dialog_impl(dialog);
}

// --- Deep links

void Shell::listen_deep_links(DeepLinkListener listener) {
  note_deep_link_call_impl("listen_deep_links");
  deep_links_.listen(std::move(listener));
}

std::vector<std::string> Shell::start_deep_links() {
  note_deep_link_call_impl("start_deep_links");
  return deep_links_.current();
}

void Shell::hand_over_deep_links(const std::vector<std::string>& args) {
  // Listeners hear links on the main thread, as the first one did at start.
  if (on_main_thread()) {
    deep_links_.hand_over(args);
  } else {
    post_to_main([this, args] { deep_links_.hand_over(args); });
  }
}

// --- The quit question

void Shell::exit(int code) {
  request_quit(code, QuitGate::Asker::user);
}

void Shell::exit_for_system(int code) {
  request_quit(code, QuitGate::Asker::system);
}

void Shell::request_quit(int code, QuitGate::Asker asker) {
  run_quit_step_impl([this, code, asker] {
    if (ending_) return;
    ask_main_page(quit_gate_.request(code, asker));
    // Needed for a joining request too, though a running limit is not restarted: with a user's
    // quit at 0 s and the system's at 3 s, the limit still passes at 5 s and then ends the program
    // without asking the user. If there was no main window, the quit is settled already and no
    // limit starts.
    limit_page_answer();
  });
}

// Blocks the calling thread until the gate settles the restart: true when the page let itself be
// closed and no quit was waiting, false when its user stayed, a quit took over or the program is
// already ending.
bool Shell::ask_to_leave_main_page() {
  if (on_main_thread()) util::panic("the main page was asked to be left on the main thread");
  // Shared: a loop that ends before the answer never settles it, and the process ends with the
  // waiting caller.
  auto answer = std::make_shared<std::promise<bool>>();
  auto restart = answer->get_future();
  run_quit_step_impl([this, answer] {
    if (ending_) return answer->set_value(false);
    ask_main_page(quit_gate_.request_restart([answer](bool may) { answer->set_value(may); }));
  });
  // With a limit set, a missing answer panics; with none, the get below waits for as long as it
  // takes.
  if (unanswered_limit_ && restart.wait_for(*unanswered_limit_) != std::future_status::ready) {
    util::panic("the leave confirmation of a restart was never answered");
  }
  return restart.get();
}

void Shell::ask_main_page(QuitGate::Next next) {
  if (next == QuitGate::Next::wait) return;
  // Without a main window there is no page to hold edits.
  if (!window(std::string(config::kMainWindow))) return end_quit(quit_gate_.page_closed());
  ask_main_page_impl();
}

void Shell::main_view_closing() {
  const auto ticket = quit_gate_.view_closing();
  // No ticket means that nothing is being asked, as when the page merely reloads, or that a round
  // trip is already on its way.
  if (!ticket) return;
  // A page that is gone holds nothing.
  if (!window(std::string(config::kMainWindow))) return main_page_answered(*ticket);
  confirm_with_main_page_impl(*ticket);
  // The page may have answered its user's leave question and stopped answering since.
  limit_page_answer();
}

void Shell::limit_page_answer() {
  const auto ticket = quit_gate_.start_limit();
  if (!ticket) return;
  // The delayed step is not cancelled when the quit is settled. It carries its ticket instead,
  // which the gate then no longer recognises, so a late one does nothing.
  post_delayed(kPageAnswerLimit, [this, ticket = *ticket] {
    run_quit_step_impl([this, ticket] { page_answer_limit_passed(ticket); });
  });
}

void Shell::page_answer_limit_passed(unsigned ticket) {
  if (ending_) return;
  switch (quit_gate_.limit_passed(ticket)) {
    case QuitGate::Unanswered::nothing:
      return;
    case QuitGate::Unanswered::end:
      logs::host_log("warn", "the main page did not answer the system's quit in time: it ends");
      return end_quit(quit_gate_.page_closed());
    case QuitGate::Unanswered::ask_user: {
      logs::host_log("warn", "the main page did not answer the quit in time: the user is asked");
      const std::string main(config::kMainWindow);
      const auto window = this->window(main);
      // A hidden window makes a poor parent: the question would sit behind nothing.
      ask_user_impl(
          unanswered_page_question(window && window->visible ? std::optional(main) : std::nullopt),
          [this](bool quit) {
            // The page may settle the quit while the prompt is still open; quit_anyway then gives
            // no code and end_quit does nothing.
            run_quit_step_impl([this, quit] { end_quit(quit_gate_.quit_anyway(quit)); });
          });
      return;
    }
  }
}

void Shell::leave_answered(bool leave) {
  // Closes the open question first, because page_answered gives no exit code while one is open.
  // Leaving then starts a round trip if a quit or restart waits and none is on its way.
  quit_gate_.answered(leave);
  // The view's own close may have come already, before this question.
  if (leave) main_view_closing();
}

void Shell::end_quit(std::optional<int> code) {
  // No code means there is no quit to carry out. ending_ takes the backend's result: once true,
  // later quits do nothing and restarts are turned down, while false leaves a later quit free to
  // try again.
  if (code && !ending_) ending_ = end_program_impl(*code);
}

}  // namespace fq::platform
