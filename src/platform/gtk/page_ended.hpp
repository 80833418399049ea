#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace fq::platform::gtk {

// Why a page's web process ended, in the words of the host log.
std::string web_process_end_reason(WebKitWebProcessTerminationReason reason);

// Puts a plain message in the window where its page was, once the window gave up on the page: no
// web process draws it, so it shows whatever befell the web views. The view stays in the window,
// hidden, and ends with it. Main thread.
void show_page_ended_message(GtkWindow* window, WebKitWebView* view);

}  // namespace fq::platform::gtk
