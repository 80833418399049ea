#include "platform/gtk/notifications.hpp"

#include <libnotify/notify.h>

#include "logs/host_log.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace fq::platform::gtk {

void start_notifications(const std::string& app_name) {
  if (!notify_init(app_name.c_str())) logs::host_log("warn", "notifications not available");
}

void show_notification(const std::string& title, const std::string& body, GdkPixbuf* image) {
  const GObjectPtr<NotifyNotification> notification(
      notify_notification_new(title.c_str(), body.c_str(), nullptr));
  if (image) notify_notification_set_image_from_pixbuf(notification.get(), image);
  GError* raw_error = nullptr;
  if (!notify_notification_show(notification.get(), &raw_error)) {
    const GErrorPtr error(raw_error);
    logs::host_log("warn", std::string("notification not shown: ") +
                               (error ? error->message : "the desktop refused it"));
  }
}

}  // namespace fq::platform::gtk
