// The yardsticks of the window benchmark: a plain GTK window with one WebKitGTK view, showing a
// line of text, or with a path, that HTML file (a static copy of a page, so the program is also
// measured against drawing the same content). It prints the page's first-contentful-paint time
// (milliseconds since the epoch) and keeps running until it is ended, so its processes can be
// measured like the program's.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>

#include "platform/compositing_choice.hpp"
#include "platform/gtk/gl_renderer.hpp"

namespace {

constexpr const char* kLine =
    R"(<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head>
<body><p>bare window</p></body></html>)";

// Injected rather than part of the page, so a static copy stays as it was written.
constexpr const char* kPaintReport = R"(
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    if (entry.name === "first-contentful-paint")
      window.webkit.messageHandlers.painted.postMessage(String(performance.timeOrigin + entry.startTime));
  }
}).observe({ type: "paint", buffered: true });
)";

// The program's main window's default size, so both draw the same layout.
constexpr int kWidth = 1200;
constexpr int kHeight = 780;

struct GFreeDeleter {
  void operator()(char* text) const { g_free(text); }
};
using GText = std::unique_ptr<char, GFreeDeleter>;

void on_painted(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  GText text{jsc_value_to_string(webkit_javascript_result_get_js_value(result))};
  std::printf("first-paint %s\n", text.get());
  std::fflush(stdout);
}

WebKitUserContentManager* reporting_content() {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::painted", G_CALLBACK(on_painted), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "painted");
  WebKitUserScript* script =
      webkit_user_script_new(kPaintReport, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  return content;
}

// The program's own choice on this display, so the window draws its page the way the program does.
bool without_compositing() {
  const fq::platform::GlRenderer renderer =
      fq::platform::gtk::look_at_gl_renderer(gdk_display_get_default());
  const bool user_chose = g_getenv("WEBKIT_DISABLE_COMPOSITING_MODE") != nullptr;
  return fq::platform::compositing_for(renderer, user_chose) == fq::platform::Compositing::never;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [HTML-FILE]\n", argv[0]);
    return 2;
  }
  GText page_uri;
  if (argc == 2) {
    GError* error = nullptr;
    GText path{g_canonicalize_filename(argv[1], nullptr)};
    page_uri.reset(g_filename_to_uri(path.get(), nullptr, &error));
    if (!page_uri) {
      std::fprintf(stderr, "%s: %s\n", argv[1], error->message);
      g_error_free(error);
      return 2;
    }
  }

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(reporting_content());
  if (without_compositing()) {
    webkit_settings_set_hardware_acceleration_policy(
        webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
        WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  gtk_container_add(GTK_CONTAINER(window), view);
  if (page_uri) {
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), page_uri.get());
  } else {
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kLine, "about:blank");
  }
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
