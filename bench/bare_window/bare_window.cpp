// The yardstick of the window benchmark: a plain GTK window with one WebKitGTK view showing a
// line of text. It prints the page's first-contentful-paint time (milliseconds since the epoch)
// and keeps running until it is ended, so its processes can be measured like the program's.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kPage =
    R"(<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head>
<body><p>bare window</p><script>
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    if (entry.name === "first-contentful-paint")
      window.webkit.messageHandlers.painted.postMessage(String(performance.timeOrigin + entry.startTime));
  }
}).observe({ type: "paint", buffered: true });
</script></body></html>)";

struct JscValueDeleter {
  void operator()(char* text) const { g_free(text); }
};

void on_painted(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  std::unique_ptr<char, JscValueDeleter> text{
      jsc_value_to_string(webkit_javascript_result_get_js_value(result))};
  std::printf("first-paint %s\n", text.get());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::painted", G_CALLBACK(on_painted), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "painted");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
