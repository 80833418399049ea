#include "platform/gtk/screen_fit.hpp"

#include <algorithm>
#include <memory>

#include "platform/gtk/monitors.hpp"

namespace fq::platform::gtk {
namespace {

// Room kept free on each side of the dialog: a window manager draws its frame and title bar
// outside the size GTK gives the window.
constexpr int kScreenMargin = 24;

struct GListFree {
  void operator()(GList* list) const { g_list_free(list); }
};

// The dialog's own message label, as the message dialog made it (the first of its message area).
GtkWidget* message_label(GtkMessageDialog* dialog) {
  const std::unique_ptr<GList, GListFree> children(
      gtk_container_get_children(GTK_CONTAINER(gtk_message_dialog_get_message_area(dialog))));
  return children ? GTK_WIDGET(children->data) : nullptr;
}

// Tools print paths, URLs and replies without spaces: a break inside such a word must not add
// a hyphen that is not in the text.
void wrap_anywhere(GtkLabel* label) {
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
  PangoAttrList* attributes = gtk_label_get_attributes(label);
  PangoAttrList* own = attributes ? pango_attr_list_copy(attributes) : pango_attr_list_new();
  pango_attr_list_insert(own, pango_attr_insert_hyphens_new(FALSE));
  gtk_label_set_attributes(label, own);
  pango_attr_list_unref(own);
}

// The label moves into a scrolled window in its own place, as large as the text while it fits.
// The scrolled window takes no focus, so the dialog starts on its default button as before.
void scroll_label(GtkMessageDialog* dialog, GtkWidget* label) {
  GtkWidget* area = gtk_message_dialog_get_message_area(dialog);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  auto* scrolled = GTK_SCROLLED_WINDOW(scroller);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_propagate_natural_width(scrolled, TRUE);
  gtk_scrolled_window_set_propagate_natural_height(scrolled, TRUE);
  gtk_widget_set_can_focus(scroller, FALSE);
  g_object_ref(label);
  gtk_container_remove(GTK_CONTAINER(area), label);
  gtk_container_add(GTK_CONTAINER(scroller), label);
  g_object_unref(label);
  gtk_box_pack_start(GTK_BOX(area), scroller, TRUE, TRUE, 0);
  gtk_box_reorder_child(GTK_BOX(area), scroller, 0);
  gtk_widget_show(scroller);
}

// GTK keeps a resizable window within its maximum size, and the scrolled text gives way; a
// window that is not resizable, as a message dialog starts, ignores its maximum.
void limit_to_work_area(GtkWindow* dialog, GtkWindow* parent) {
  const auto work = work_area_of_window(parent ? parent : dialog);
  if (!work) return;
  GdkGeometry limit{};
  limit.max_width = std::max(1, work->width - 2 * kScreenMargin);
  limit.max_height = std::max(1, work->height - 2 * kScreenMargin);
  gtk_window_set_resizable(dialog, TRUE);
  gtk_window_set_geometry_hints(dialog, nullptr, &limit, GDK_HINT_MAX_SIZE);
}

}  // namespace

void fit_message_to_screen(GtkMessageDialog* dialog, GtkWindow* parent) {
  GtkWidget* label = message_label(dialog);
  if (!GTK_IS_LABEL(label)) return;
  wrap_anywhere(GTK_LABEL(label));
  scroll_label(dialog, label);
  limit_to_work_area(GTK_WINDOW(dialog), parent);
}

}  // namespace fq::platform::gtk
