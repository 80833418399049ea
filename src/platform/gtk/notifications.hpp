#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace fq::platform::gtk {

// Desktop notifications through libnotify. Main thread; a notification the desktop does not
// take is logged and dropped.
void start_notifications(const std::string& app_name);
void show_notification(const std::string& title, const std::string& body, GdkPixbuf* image);

}  // namespace fq::platform::gtk
