/*
 * Runs the program's windows, web pages, tray icon, menus and dialogs on GTK and WebKitGTK. Work
 * that touches widgets goes to the main loop, through `on_main` when the caller needs the result
 * and through `post_to_main` when it need not wait. Signal handlers get a `Window` as their data,
 * bring the shell's record of it up to date and then deliver the event. Page calls come in as
 * script messages and are answered later by a script run in the page's view. `run` creates the
 * windows, stays in the GTK loop until `end_program_impl` quits it, then saves the window states
 * and takes the windows down.
 */
#include "platform/gtk/gtk_shell.hpp"

#include <glib-unix.h>

#include <chrono>
#include <csignal>
#include <future>
#include <memory>

#include "config/app_icon.hpp"
#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "logs/host_log.hpp"
#include "platform/gtk/gl_renderer.hpp"
#include "platform/gtk/gtk_dialogs.hpp"
#include "platform/gtk/gtk_native_menu.hpp"
#include "platform/gtk/host_script.hpp"
#include "platform/gtk/main_loop.hpp"
#include "platform/gtk/notifications.hpp"
#include "platform/gtk/opener.hpp"
#include "platform/gtk/page_answer.hpp"
#include "platform/gtk/page_ended.hpp"
#include "platform/gtk/page_view.hpp"
#include "platform/gtk/toplevel.hpp"
#include "platform/gtk/tray_icon.hpp"
#include "platform/gtk/web_context.hpp"
#include "platform/leave_question.hpp"
#include "platform/own_pages.hpp"
#include "platform/page_message.hpp"
#include "platform/page_restarts.hpp"
#include "util/json_member.hpp"
#include "util/panic.hpp"

namespace fq::platform::gtk {

// The native half of a window. Its address is the user data of the signal handlers, so it can be
// neither copied nor moved. It destroys its toplevel, and the view inside goes with that.
// `maximized` and `fullscreen` hold what the last "window-state-event" said and tell
// `remember_geometry` whether the current rectangle is worth keeping.
struct GtkShell::Window : NativeWindow {
  Window(GtkShell& shell, std::string label) : shell(&shell), label(std::move(label)) {}
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  GtkShell* shell;
  std::string label;
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  bool maximized = false;
  bool fullscreen = false;
  PageRestarts restarts;
};

GtkShell::Window::~Window() {
  if (!window) return;
  // The content manager may outlive the view for a while; its handler must not reach the
  // window after this.
  if (view) {
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view), this);
    g_signal_handlers_disconnect_by_data(view, this);
  }
  // Destroying a visible window emits signals such as "hide"; disconnecting first keeps them from
  // calling back with an object that is already being destroyed.
  g_signal_handlers_disconnect_by_data(window, this);
  gtk_widget_destroy(GTK_WIDGET(window));
}

namespace {

// `g_bytes_new_static` copies nothing, so the PNG data has to outlive the stream reading it;
// `png`, declared first, is destroyed last. The stream holds its own reference to the bytes, so
// ours can be dropped at once. The result is null when decoding fails, and users of `icon_` have
// to allow for that.
GObjectPtr<GdkPixbuf> load_app_icon() {
  const auto png = config::app_icon_png();
  GBytes* bytes = g_bytes_new_static(png.data(), png.size());
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);
  GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr));
  // Without it the windows carry no icon of their own; the program still runs.
  if (!icon) logs::host_log("warn", "the application icon does not load");
  return icon;
}

// What `build_window` keeps from the look at the display: the decision itself and a sentence
// explaining it.
struct CompositingChoice {
  Compositing compositing;
  std::string told;  // for the log: what was chosen, on what grounds, how long the look took
};

// Measures with the steady clock, so a change of the system time cannot distort the figure in the
// log. The environment variable counts as set whatever its value, even an empty one.
CompositingChoice choose_compositing() {
  const auto started = std::chrono::steady_clock::now();
  // The user's choice stands without a look: it is their way out where the look itself fails.
  const bool user_chose = g_getenv("WEBKIT_DISABLE_COMPOSITING_MODE") != nullptr;
  // With the user's choice in place a default `GlRenderer` is passed on, and `compositing_for`
  // learns from its second argument why there is nothing to judge.
  const GlRenderer renderer =
      user_chose ? GlRenderer{} : look_at_gl_renderer(gdk_display_get_default());
  const Compositing chosen = compositing_for(renderer, user_chose);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  const std::string seen = renderer.found == GlRenderer::Found::renderer ? renderer.name
                           : renderer.found == GlRenderer::Found::none   ? "no OpenGL"
                                                                         : "renderer unknown";
  // The sentence ends, for instance, in "(no OpenGL, looked at in 12 ms)".
  return {chosen,
          std::string(chosen == Compositing::never ? "the main window draws without compositing ("
                                                   : "web views composite as WebKit chooses (") +
              seen + (user_chose ? ", WEBKIT_DISABLE_COMPOSITING_MODE set" : "") +
              ", looked at in " + std::to_string(took.count()) + " ms)"};
}

// GLib calls this from the main loop and not from inside the signal handler, so ordinary work is
// allowed here. `G_SOURCE_CONTINUE` keeps the source installed for a further signal.
gboolean on_exit_signal(gpointer shell) noexcept {
  static_cast<Shell*>(shell)->exit_for_system(0);
  return G_SOURCE_CONTINUE;
}

}  // namespace

// The base class reads `options.command_line` before `options_` takes the whole struct by move;
// the initializers after that have to read from `options_`, since the parameter is then
// moved-from.
GtkShell::GtkShell(GtkShellOptions options)
    : Shell(options.command_line),
      options_(std::move(options)),
      window_state_file_(options_.data_folder / kWindowStateFileName),
      window_states_(load_window_states(window_state_file_)) {
  // The callback looks the automated window up each time it is asked, because no window exists yet
  // while the context is made. It answers null as long as that window is missing. It reads
  // `automated_window` without a check, so it may run only when the option is set.
  context_ = make_web_context({options_.data_folder / "webview", options_.cache_folder / "webview",
                               options_.automated_window.has_value(), [this]() -> WebKitWebView* {
                                 const Window* window =
                                     find_native<Window>(*options_.automated_window);
                                 return window ? window->view : nullptr;
                               }});
  icon_ = load_app_icon();
  if (icon_) gtk_window_set_default_icon(icon_.get());
  notifier_ = std::make_unique<Notifier>(std::string(config::kProductName));
  notifier_->set_click_handler([this] { deliver_notification_click(); });
  g_unix_signal_add(SIGTERM, on_exit_signal, this);
  g_unix_signal_add(SIGINT, on_exit_signal, this);
}

// Takes the windows down while `context_` and the other members still exist. After a completed
// `run` there are none left and this does nothing.
GtkShell::~GtkShell() {
  destroy_windows();
}

// Runs `work` on the main thread and returns its result. A caller already on that thread runs it
// directly: waiting there would block the very loop that has to run it. From another thread the
// call waits, which lets `work` and the posted lambda refer to the caller's locals. An exception
// thrown by `work`, such as a `ShellError`, travels through the future and is thrown again in the
// caller.
template <class Work>
auto GtkShell::on_main(Work work) const -> decltype(work()) {
  if (on_main_thread()) return work();
  std::packaged_task<decltype(work())()> task(std::move(work));
  auto done = task.get_future();
  post_to_main_loop([&task] { task(); });
  return done.get();
}

void GtkShell::post_to_main_impl(std::function<void()> work) {
  post_to_main_loop(std::move(work));
}

void GtkShell::post_delayed_impl(std::chrono::milliseconds delay, std::function<void()> work) {
  post_to_main_loop_after(delay, std::move(work));
}

// --- Running

int GtkShell::run(const std::vector<WindowOptions>& windows, const std::function<void()>& ready,
                  RunEventHandler on_run_event) {
  // The handler is stored before any window exists, and `ready` runs once all of them are created
  // but before the loop starts.
  on_run_event_ = std::move(on_run_event);
  for (const auto& options : windows) create_window(options);
  ready();
  gtk_main();
  // From here on the loop has ended. The states are written and the exit event is sent while the
  // windows still exist; only then are they destroyed. `exit_code_` was set by `end_program_impl`
  // before it quit the loop.
  store_window_states();
  if (on_run_event_) on_run_event_({RunEvent::Kind::exit, exit_code_});
  destroy_windows();
  return exit_code_;
}

void GtkShell::run_quit_step_impl(std::function<void()> step) {
  post_to_main(std::move(step));
}

void GtkShell::ask_main_page_impl() {
  // WebKit runs the page's before-unload handlers: without an objection, or once the user
  // chooses to leave, the view asks to be closed ("close"); a user who stays ends the question
  // in `on_script_dialog`.
  webkit_web_view_try_close(main_view());
}

void GtkShell::confirm_with_main_page_impl(unsigned ticket) {
  WebKitWebView* view = main_view();
  // Without a main page there is nobody to ask, so the ticket is answered on the spot.
  if (!view) return main_page_answered(ticket);
  // Travels through the C callback as a raw pointer: `release` hands it over below, and the
  // callback puts it back into a `unique_ptr`, so it is freed on success and failure alike.
  struct RoundTrip {
    GtkShell* shell;
    unsigned ticket;
  };
  // The page runs scripts in the order asked, so the answer follows its before-unload question.
  // WebKit sets no time limit on it and fails it only when the page is gone.
  webkit_web_view_evaluate_javascript(
      view, "0", -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) noexcept {
        const std::unique_ptr<RoundTrip> trip(static_cast<RoundTrip*>(data));
        GError* failure = nullptr;
        // Either way the page answered or is gone; what it answers does not matter.
        const GObjectPtr<JSCValue> value(
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &failure));
        const GErrorPtr error(failure);
        trip->shell->main_page_answered(trip->ticket);
      },
      std::make_unique<RoundTrip>(RoundTrip{this, ticket}).release());
}

// An `exit_requested` handler that returns false vetoes the end, and then nothing has changed.
// Otherwise the code is stored first, since `run` returns it once the loop is left.
// `gtk_main_quit` only asks the loop to return; the rest of the shutdown happens in `run`.
bool GtkShell::end_program_impl(int code) {
  if (on_run_event_ && !on_run_event_({RunEvent::Kind::exit_requested, code})) return false;
  exit_code_ = code;
  gtk_main_quit();
  return true;
}

// Opens the dialog without going through `on_main`, so it has to be called on the main thread. It
// returns at once; `answer` is called later.
void GtkShell::ask_user_impl(const MessageDialog& question, std::function<void(bool)> answer) {
  open_message_dialog(parent_window(question.parent), question, std::move(answer));
}

// --- Windows

void GtkShell::create_window_impl(const WindowOptions& options) {
  // The order matters: the record is added before the signals are connected, so that handlers find
  // a record to change, and the window is shown last, so that its "show" signal reaches
  // `on_visibility`.
  on_main([&] {
    auto window = build_window(options);
    WindowRecord record;
    record.options = options;
    record.url = own_page_url(options.page);
    record.rect = window_rect(window->window);
    record.scale = window_scale(window->window);
    gtk_container_add(GTK_CONTAINER(window->window), GTK_WIDGET(window->view));
    gtk_widget_show(GTK_WIDGET(window->view));
    // Taken before the move below, which leaves `window` empty; the object it points to stays
    // where it is.
    Window& added = *window;
    add_window(std::move(record), std::move(window));
    connect_window_signals(added);
    if (options.visible) gtk_widget_show(GTK_WIDGET(added.window));
  });
}

void GtkShell::load_page_impl(const std::string& label) {
  // The label has to name a known window: the record is dereferenced without a check.
  const std::string url = own_page_url(window(label)->options.page);
  on_main([&] { webkit_web_view_load_uri(require_native<Window>(label).view, url.c_str()); });
}

// Makes the toplevel and its view but connects and registers nothing; `create_window_impl` does
// that. Saved geometry is passed on only for labels whose state is tracked, and stays empty when
// none was saved.
std::unique_ptr<GtkShell::Window> GtkShell::build_window(const WindowOptions& options) {
  std::optional<WindowGeometry> kept;
  if (const auto found = window_states_.find(options.label);
      tracks_window_state(options.label) && found != window_states_.end()) {
    kept = found->second;
  }
  auto window = std::make_unique<Window>(*this, options.label);
  window->window = build_toplevel(options, kept);
  // When the program runs automated, the named window and each window whose label starts with the
  // menu prefix get an automated view. Without that option no window does.
  const bool automated = options_.automated_window &&
                         (*options_.automated_window == options.label ||
                          std::string_view(options.label).starts_with(config::kMenuWindowPrefix));
  // The look at the display happens once, for the first window built; later windows reuse the
  // stored choice.
  if (!compositing_) {
    CompositingChoice choice = choose_compositing();
    compositing_ = choice.compositing;
    page_drawing_ = std::move(choice.told);
  }
  // Drawn without compositing, a view related to another takes no wheel events at all (WebKitGTK
  // 2.50), so the card and the menu panels would not scroll: only the main view, which owns the web
  // process, goes without. The others are small windows, and the process composites for them.
  WebKitWebView* related = main_view();
  const bool without_compositing = *compositing_ == Compositing::never && related == nullptr;
  window->view =
      create_page_view(context_.get(), {options.label, options.browser_menus, options.transparent,
                                        automated, without_compositing, related});
  return window;
}

// Each handler gets `&window` as its data, and `~Window` disconnects by that same pointer from the
// toplevel, the view and the content manager. A handler connected to some other object would need
// a disconnect of its own there.
void GtkShell::connect_window_signals(Window& window) {
  g_signal_connect(window.window, "delete-event", G_CALLBACK(on_delete), &window);
  g_signal_connect(window.window, "configure-event", G_CALLBACK(on_configure), &window);
  g_signal_connect(window.window, "window-state-event", G_CALLBACK(on_window_state), &window);
  g_signal_connect(window.window, "show", G_CALLBACK(on_visibility), &window);
  g_signal_connect(window.window, "hide", G_CALLBACK(on_visibility), &window);
  g_signal_connect(window.window, "notify::is-active", G_CALLBACK(on_active), &window);
  g_signal_connect(window.view, "notify::uri", G_CALLBACK(on_uri), &window);
  g_signal_connect(window.view, "load-changed", G_CALLBACK(on_load), &window);
  g_signal_connect(window.view, "web-process-terminated", G_CALLBACK(on_web_process_ended),
                   &window);
  // Only the main page is asked whether it may be left, so only its view reports the question and
  // the closing that follows.
  if (window.label == config::kMainWindow) {
    g_signal_connect(window.view, "script-dialog", G_CALLBACK(on_script_dialog), &window);
    g_signal_connect(window.view, "close", G_CALLBACK(on_main_view_close), &window);
  }
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(window.view);
  // The part after "::" is the signal's detail: only messages posted to the `kHostChannel` handler
  // arrive here.
  const std::string signal = std::string("script-message-with-reply-received::") + kHostChannel;
  g_signal_connect(content, signal.c_str(), G_CALLBACK(on_page_message), &window);
}

void GtkShell::show_window_impl(const std::string& label) {
  on_main([&] { gtk_widget_show(GTK_WIDGET(require_native<Window>(label).window)); });
}

void GtkShell::hide_window_impl(const std::string& label) {
  on_main([&] {
    gtk_widget_hide(GTK_WIDGET(require_native<Window>(label).window));
    // Written on hiding as well as on closing and at the end of `run`, so the file does not depend
    // on an orderly exit alone.
    store_window_states();
  });
}

void GtkShell::focus_window_impl(const std::string& label) {
  on_main([&] { gtk_window_present(require_native<Window>(label).window); });
}

void GtkShell::unminimize_window_impl(const std::string& label) {
  on_main([&] { gtk_window_deiconify(require_native<Window>(label).window); });
}

void GtkShell::set_window_rect_impl(const std::string& label, const WindowRect& rect) {
  on_main([&] { place_window(require_native<Window>(label).window, rect); });
}

void GtkShell::close_window_impl(const std::string& label) {
  on_main([&] {
    // Saved before the window goes. The geometry is kept by label in `window_states_`, apart from
    // the `Window`, so a window created again under this label gets its place back.
    store_window_states();
    remove_window(label);
  });
}

void GtkShell::destroy_windows() {
  for (const auto& label : window_labels()) remove_window(label);
}

// Null before the main window is registered and again once it is removed.
WebKitWebView* GtkShell::main_view() const {
  const Window* window = find_native<Window>(std::string(config::kMainWindow));
  return window ? window->view : nullptr;
}

// Null both for no label and for a label without a window; the dialogs then open without a parent.
GtkWindow* GtkShell::parent_window(const std::optional<std::string>& label) const {
  if (!label) return nullptr;
  const Window* window = find_native<Window>(*label);
  return window ? window->window : nullptr;
}

// `start_dragging` is the one command known here; any other name is an error for the caller. This
// touches GTK directly, so it belongs on the main thread.
nlohmann::json GtkShell::window_command_impl(const std::string& label, std::string_view command,
                                             const Payload&) {
  if (command != "plugin:window|start_dragging") {
    throw ShellError("Command " + std::string(command) + " not found");
  }
  GtkWindow* window = require_native<Window>(label).window;
  // The press that began the drag happened inside the page and is not at hand, so the move starts
  // from where the pointer is now, in root coordinates as `gtk_window_begin_move_drag` expects.
  // The 1 stands for the primary mouse button.
  GdkDevice* pointer = gdk_seat_get_pointer(
      gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(window))));
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(window, 1, x, y, GDK_CURRENT_TIME);
  // Becomes a JSON null: the command has no result.
  return nullptr;
}

// --- Tray icon, menus, monitors

void GtkShell::create_tray_icon_impl(const TrayIconOptions& options) {
  on_main([&] {
    // `gtk_get_current_event` returns a copy that the caller owns, or null outside an event. It is
    // stored before the click is delivered, as a handler may ask for the native menu, which reads
    // `last_tray_click_`. Each click replaces the one before.
    TrayIcon::Handlers handlers{[this](const TrayIconEvent& event) {
                                  // A native menu may pop up for this click later, once the
                                  // menu panel it opened never came.
                                  last_tray_click_.reset(gtk_get_current_event());
                                  deliver_tray_icon_event(event);
                                },
                                [this](const std::string& id) { deliver_menu_item(id); }};
    tray_icon_ = std::make_unique<TrayIcon>(
        options, icon_.get(), options_.cache_folder / "tray-icon", std::move(handlers));
  });
}

// Throws when there is no icon yet as well as when the id is another one. Callers use it inside
// `on_main`, which carries the error back to the asking thread.
TrayIcon& GtkShell::require_tray(const std::string& id) const {
  if (!tray_icon_ || tray_icon_->id() != id) throw ShellError("tray icon not found: " + id);
  return *tray_icon_;
}

bool GtkShell::has_tray_icon_impl(const std::string& id) const {
  return on_main([&] { return tray_icon_ && tray_icon_->id() == id; });
}

bool GtkShell::tray_reports_clicks_impl() const {
  return on_main([&] { return tray_icon_ && tray_icon_->reports_clicks(); });
}

void GtkShell::set_tray_tooltip_impl(const std::string& id, const std::string& tooltip) {
  on_main([&] { require_tray(id).set_tooltip(tooltip); });
}

void GtkShell::set_tray_image_impl(const std::string& id, const RgbaImage& image) {
  on_main([&] { require_tray(id).set_image(image); });
}

void GtkShell::set_tray_menu_impl(const std::string& id, const std::vector<MenuNode>& menu) {
  on_main([&] { require_tray(id).set_menu(menu); });
}

void GtkShell::popup_menu_impl(const std::vector<MenuNode>& menu) {
  on_main([&] {
    // The new menu is floating and the popup function sinks it, so there is nothing to free here.
    // A null trigger, before any tray click, leaves GTK to use the event being handled.
    popup_native_menu_at_pointer(build_native_menu(menu, on_popup_item, this),
                                 last_tray_click_.get());
  });
}

// Entries that open a sub-menu and separators carry no id and are never connected to this; only
// plain items reach it.
void GtkShell::on_popup_item(GtkMenuItem* item, gpointer data) noexcept {
  if (const char* id = native_menu_item_id(item))
    static_cast<GtkShell*>(data)->deliver_menu_item(id);
}

// Empty until the first window has been built, since the choice is made there.
std::string GtkShell::page_drawing_impl() const {
  return page_drawing_;
}

std::optional<RgbaImage> GtkShell::default_window_icon_impl() const {
  // The icon is loaded in the constructor, so a null here means that its loading failed.
  if (!icon_) return std::nullopt;
  return on_main([&] { return rgba_pixels(icon_.get()); });
}

std::optional<Monitor> GtkShell::monitor_at_impl(double x, double y) const {
  return on_main([&] { return monitor_at_point(x, y); });
}

std::optional<Monitor> GtkShell::window_monitor_impl(const std::string& label) const {
  return on_main([&] { return monitor_of_window(require_native<Window>(label).window); });
}

std::vector<DisplayMonitor> GtkShell::monitors_impl() const {
  return on_main([] { return all_monitors(); });
}

// --- Window state

void GtkShell::remember_geometry(Window& window) {
  if (!tracks_window_state(window.label)) return;
  WindowGeometry& kept = window_states_[window.label];
  // A maximised or full-screen window keeps the place it returns to.
  if (!window.maximized && !window.fullscreen) {
    const WindowRect rect = window_rect(window.window);
    kept.x = rect.x;
    kept.y = rect.y;
    kept.width = rect.width;
    kept.height = rect.height;
  }
  kept.maximized = window.maximized;
  kept.fullscreen = window.fullscreen;
  kept.decorations = gtk_window_get_decorated(window.window);
}

void GtkShell::store_window_states() {
  // A failed save is logged and otherwise ignored: the program goes on with the states in memory.
  if (auto error = save_window_states(window_state_file_, window_states_)) {
    logs::host_log("warn", "window state not saved: " + *error);
  }
}

// --- What GTK and WebKit report of a window

gboolean GtkShell::on_delete(GtkWidget*, GdkEvent*, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  GtkShell& shell = *window.shell;
  // Copied because `close_requested` may remove the window, and `window.label` would be destroyed
  // with it while still in use.
  const std::string label = window.label;
  shell.store_window_states();
  // The hook keeps the windows it hides; any other closes, and GTK must not destroy it behind
  // the shell's back.
  shell.close_requested(label);
  return TRUE;
}

gboolean GtkShell::on_configure(GtkWidget*, GdkEvent*, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const WindowRect rect = window_rect(window.window);
  const double scale = window_scale(window.window);
  bool moved = false;
  window.shell->change_window(window.label, [&](WindowRecord& record) {
    // Compared before the record takes the new rectangle. Going from 100, 80 to 120, 80 counts as
    // a move; a resize that leaves the corner at 100, 80 updates the record but sends no event.
    moved = rect.x != record.rect.x || rect.y != record.rect.y;
    record.rect = rect;
    record.scale = scale;
  });
  window.shell->remember_geometry(window);
  if (moved) {
    window.shell->deliver_window_event({WindowEvent::Kind::moved, window.label, rect.x, rect.y});
  }
  // FALSE lets GTK go on with its own handling, which lays out the window's contents.
  return FALSE;
}

gboolean GtkShell::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const auto state = event->new_window_state;
  // These two have to be set before `remember_geometry` runs, which reads them to decide whether
  // the rectangle counts. The minimised state matters only to the shell's record and goes there.
  window.maximized = (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  window.fullscreen = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  window.shell->change_window(window.label, [state](WindowRecord& record) {
    record.minimized = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  });
  window.shell->remember_geometry(window);
  return FALSE;
}

void GtkShell::on_visibility(GtkWidget* widget, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const bool visible = gtk_widget_get_visible(widget);
  window.shell->change_window(window.label, [visible](WindowRecord& record) {
    record.visible = visible;
    // A hidden window cannot have the focus. When this runs before the change of "is-active",
    // `on_active` finds `focused` already false and sends no `focus_lost`.
    if (!visible) record.focused = false;
  });
}

void GtkShell::on_active(GObject*, GParamSpec*, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const bool active = gtk_window_is_active(window.window);
  bool lost = false;
  window.shell->change_window(window.label, [&](WindowRecord& record) {
    // True only on the step from focused to not focused, so a repeated report of an inactive
    // window sends nothing.
    lost = record.focused && !active;
    record.focused = active;
  });
  if (lost) window.shell->deliver_window_event({WindowEvent::Kind::focus_lost, window.label});
}

void GtkShell::on_uri(GObject*, GParamSpec*, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const char* uri = webkit_web_view_get_uri(window.view);
  // WebKit gives null while nothing is loaded; the record holds an empty string then.
  window.shell->change_window(window.label,
                              [uri](WindowRecord& record) { record.url = uri ? uri : ""; });
}

void GtkShell::on_load(WebKitWebView*, WebKitLoadEvent event, gpointer data) noexcept {
  // At "committed" the new document takes the place of the old one; at the earlier events the old
  // page is still there. Waiting for it keeps the old page's state valid until that page is really
  // gone.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto& window = *static_cast<Window*>(data);
  window.shell->page_replaced(window.label);
}

// Decides what follows when a page loses its web process. The count of endings lives in the
// `Window`, so each window is judged on its own: its page is either loaded again or, when that
// happened too recently, replaced by a message.
void GtkShell::on_web_process_ended(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                    gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  const auto record = window.shell->window(window.label);
  // A page not asked for yet lost nothing: it loads when it is asked for.
  if (!record || !record->page_asked) return;
  const std::string ended =
      "the page of window '" + window.label + "' ended (" + web_process_end_reason(reason) + ")";
  switch (window.restarts.page_ended(PageRestarts::Clock::now())) {
    case PageRestarts::Next::reload: {
      logs::host_log("warn", ended + ": loading it again");
      // Taken from the window's options and not from the last address seen, so the page returns to
      // its start wherever it had navigated to.
      const std::string page = own_page_url(record->options.page);
      // The page starts afresh: whatever it showed lived in the process that ended.
      webkit_web_view_load_uri(window.view, page.c_str());
      return;
    }
    case PageRestarts::Next::give_up:
      logs::host_log("error", ended +
                                  " again within a minute of loading it again: a message "
                                  "takes its place");
      show_page_ended_message(window.window, window.view);
      return;
  }
}

gboolean GtkShell::on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog,
                                    gpointer data) noexcept {
  // Alerts, confirms and prompts return FALSE and keep WebKit's own dialogs.
  if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
    return FALSE;
  }
  auto& window = *static_cast<Window*>(data);
  GtkShell* shell = window.shell;
  // A hidden window makes a poor parent: the question would sit behind nothing.
  GtkWindow* parent = gtk_widget_get_visible(GTK_WIDGET(window.window)) ? window.window : nullptr;
  // The question is answered after this handler has returned, so the dialog needs a reference of
  // its own until then. The answer function drops it, and since that is called exactly once, even
  // when our dialog is destroyed unanswered, the count comes out even.
  webkit_script_dialog_ref(dialog);
  // Asked in a dialog of ours: WebKit's built-in question would sit inside the page, unlike our
  // other dialogs.
  const char* page_value = webkit_script_dialog_get_message(dialog);
  const MessageDialog question = leave_question(page_value ? page_value : "");
  // The choice has to be set before the dialog is closed, because closing is what lets WebKit go
  // on with it. A question that goes away unanswered arrives as false: the user stays.
  open_message_dialog(parent, question, [shell, dialog](bool leave) {
    webkit_script_dialog_confirm_set_confirmed(dialog, leave);
    webkit_script_dialog_close(dialog);
    webkit_script_dialog_unref(dialog);
    shell->leave_answered(leave);
  });
  // Opening the dialog does not wait, so the shell hears that the question is up before it hears
  // the user's answer.
  shell->leave_question_shown();
  return TRUE;
}

void GtkShell::on_main_view_close(WebKitWebView*, gpointer data) noexcept {
  static_cast<Window*>(data)->shell->main_view_closing();
}

// --- The page-to-host channel

gboolean GtkShell::on_page_message(WebKitUserContentManager*, JSCValue* message,
                                   WebKitScriptMessageReply* reply, gpointer data) noexcept {
  auto& window = *static_cast<Window*>(data);
  window.shell->receive_page_message(window, message, reply);
  return TRUE;
}

void GtkShell::receive_page_message(Window& window, JSCValue* message,
                                    WebKitScriptMessageReply* reply) {
  // The message's value and the reply belong to the engine and to this handler only: a call is
  // answered later through the page's own answer function, and the engine answers the message
  // itself with `undefined` once the handler returns.
  std::string text;
  // Anything but a string leaves the text empty and meets the same address check below.
  if (jsc_value_is_string(message)) text = GCharPtr(jsc_value_to_string(message)).get();
  const auto addressed = split_call_address(text);
  // Without an address the page's answer function cannot be told which call is meant, so this
  // error alone goes back through the message's own reply.
  if (!addressed)
    return webkit_script_message_reply_return_error_message(reply, "invalid page call");
  // The reply text is made on the thread that answers: a big answer costs the main thread only
  // its way to the page.
  AnswerChannel answer = [this, label = window.label, address = addressed->address](Answer given) {
    // The window is looked up only when this runs on the main thread; if it is gone by then, the
    // answer is dropped.
    post_to_main([this, label, address, reply = page_reply_text(given)]() mutable {
      const Window* target = find_native<Window>(label);
      if (target != nullptr && target->view != nullptr)
        answer_page_call(target->view, address, std::move(reply));
    });
  };
  // From here on the address is known, so failures reach the page the same way as results do.
  util::OrError<PageMessage> call = read_page_message(addressed->body);
  if (!call.ok()) return answer({false, call.error()});
  // The channel is passed on without a move because it is needed again below when the call is
  // refused.
  if (!deliver_page_call(window.label, std::move(call.value().command),
                         std::move(call.value().args), answer)) {
    answer({false, "the program is not ready for calls"});
  }
}

void GtkShell::emit_to_impl(const std::string& label, const std::string& event,
                            const nlohmann::ordered_json& payload) {
  // The script text is made on the calling thread; only running it is left to the main thread.
  post_to_main([this, label, event, script = event_dispatch_script(event, payload)] {
    send_event(label, event, script);
  });
}

void GtkShell::emit_all_impl(const std::string& event, const nlohmann::ordered_json& payload) {
  // One script serves all windows, and the labels are read when the work runs, so a window created
  // in the meantime is included.
  post_to_main([this, event, script = event_dispatch_script(event, payload)] {
    for (const auto& label : window_labels()) send_event(label, event, script);
  });
}

void GtkShell::send_event(const std::string& label, const std::string& event,
                          const std::string& script) {
  // Checked at the time of sending, so a page that does not listen for the event costs no script
  // run.
  if (!listens(label, event)) return;
  const Window* window = find_native<Window>(label);
  if (window && window->view) {
    // The -1 means that the text ends at its null byte. There is no callback: neither the script's
    // result nor an error in it is looked at.
    webkit_web_view_evaluate_javascript(window->view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  }
}

// --- Dialogs, notifications, opener

std::optional<std::filesystem::path> GtkShell::show_file_dialog_impl(const FileDialog& dialog) {
  // Blocks the calling thread until the user has answered, so it must not run on the main thread,
  // whose loop has to show the dialog. The wait also keeps `dialog` and `answer` alive for the
  // lambdas that refer to them. The promise can be set only once, which the dialog's exactly-once
  // answer respects; cancelling gives an empty path.
  std::promise<std::optional<std::filesystem::path>> answer;
  auto chosen = answer.get_future();
  post_to_main([this, &dialog, &answer] {
    open_file_dialog(parent_window(dialog.parent), dialog,
                     [&answer](std::optional<std::filesystem::path> path) {
                       answer.set_value(std::move(path));
                     });
  });
  return chosen.get();
}

bool GtkShell::show_message_dialog_impl(const MessageDialog& dialog) {
  // Waits like the file dialog and needs a thread other than the main one for the same reason. A
  // dialog closed with its parent counts as false.
  std::promise<bool> answer;
  auto chosen = answer.get_future();
  post_to_main([this, &dialog, &answer] {
    open_message_dialog(parent_window(dialog.parent), dialog,
                        [&answer](bool ok) { answer.set_value(ok); });
  });
  return chosen.get();
}

void GtkShell::show_info_message_impl(const InfoMessage& message) {
  // The message is captured by value because this call returns without waiting for the dialog.
  post_to_main([this, message] { open_info_message(parent_window(message.parent), message); });
}

void GtkShell::notify_impl(const std::string& title, const std::string& body) {
  // The icon is null when it failed to load.
  on_main([&] { notifier_->show(title, body, icon_.get()); });
}

void GtkShell::open_url_impl(const std::string& url) {
  // This and the two path calls below go straight to the opener on the calling thread, without
  // `on_main`.
  open_uri(url);
}

void GtkShell::open_path_impl(const std::filesystem::path& path) {
  open_local_path(path);
}

void GtkShell::reveal_path_impl(const std::filesystem::path& path) {
  reveal_local_path(path);
}

}  // namespace fq::platform::gtk
