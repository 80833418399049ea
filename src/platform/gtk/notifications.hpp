#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <libnotify/notify.h>

#include <deque>
#include <string>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/shell.hpp"

namespace fq::platform::gtk {

// Desktop notifications through libnotify, each leading back to the program when clicked.
// Main thread.
class Notifier {
 public:
  explicit Notifier(const std::string& app_name);
  ~Notifier();
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  // Throws ShellError with the desktop's reason when the notification is not shown.
  void show(const std::string& title, const std::string& body, GdkPixbuf* image);
  void set_click_handler(NotificationClickHandler handler) { on_click_ = std::move(handler); }

 private:
  static void on_default_action(NotifyNotification*, char*, gpointer self) noexcept;
  static void on_closed(NotifyNotification* notification, gpointer self) noexcept;

  NotificationClickHandler on_click_;
  // A notification hears its click only while it is alive: the ones on screen are kept.
  std::deque<GObjectPtr<NotifyNotification>> shown_;
};

}  // namespace fq::platform::gtk
