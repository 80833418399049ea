/*
 * Puts a window's end-of-page message together from plain GTK widgets and words the reasons a web
 * process ends. The web view is taken out of the window and packed, hidden, into a new box beside
 * a label, and that box becomes the window's child.
 */
#include "platform/gtk/page_ended.hpp"

namespace fq::platform::gtk {
namespace {

// The page and its language are gone with its web process: both languages, as the program
// speaks them.
constexpr const char* kMessage =
    "This window's page stopped working and stopped again right after it was loaded anew. "
    "Changes that were not saved are lost. Quit ferroquill and start it again.\n\n"
    "Bu pencerenin sayfası çalışmayı durdurdu ve yeniden yüklendikten hemen sonra yine durdu. "
    "Kaydedilmemiş değişiklikler kayboldu. ferroquill'den çıkıp yeniden başlatın.";

constexpr int kMessageMargin = 24;

}  // namespace

std::string web_process_end_reason(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "over its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "ended by the program";
  }
  // The switch has no default, so a reason outside the three cases ends up here.
  return "for an unknown reason";
}

void show_page_ended_message(GtkWindow* window, WebKitWebView* view) {
  GtkWidget* label = gtk_label_new(kMessage);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
  gtk_widget_set_valign(label, GTK_ALIGN_CENTER);
  gtk_widget_set_vexpand(label, TRUE);
  gtk_widget_set_margin_start(label, kMessageMargin);
  gtk_widget_set_margin_end(label, kMessageMargin);

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  // A transparent window draws no background of its own.
  gtk_style_context_add_class(gtk_widget_get_style_context(box), GTK_STYLE_CLASS_BACKGROUND);
  // Removing the view drops the window's reference, which may be the last; this one keeps the view
  // alive until the box holds it.
  g_object_ref(view);
  gtk_container_remove(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_hide(GTK_WIDGET(view));
  gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(view), FALSE, FALSE, 0);
  g_object_unref(view);
  gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
  // A GtkWindow takes a single child, so the view has to be out before the box goes in.
  gtk_container_add(GTK_CONTAINER(window), box);
  // Label and box are shown one by one: gtk_widget_show_all would bring the hidden view back too.
  gtk_widget_show(label);
  gtk_widget_show(box);
}

}  // namespace fq::platform::gtk
