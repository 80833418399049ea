/*
 * Shows a modal GTK error dialog for a failed start and blocks until it is answered.
 */
#include "platform/gtk/start_refusal.hpp"

#include <gtk/gtk.h>

#include "config/app_identity.hpp"

namespace fq::platform::gtk {
namespace {

constexpr const char* kHeading =
    "ferroquill desktop cannot start\n"
    "ferroquill masaüstü başlatılamıyor";

}  // namespace

void show_start_refusal(const std::string& cause) {
  // Started from the desktop's menu, the program has no terminal to say this on.
  if (!gtk_init_check(nullptr, nullptr)) return;
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_CLOSE, "%s", kHeading);
  // The cause is passed as an argument, never as the format, so a percent sign in it stays plain
  // text.
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", cause.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), config::kProductName.data());
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
  // gtk_dialog_run spins a loop of its own, and it leaves the dialog for the caller to destroy.
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace fq::platform::gtk
