#include "platform/gtk/notifications.hpp"

#include <algorithm>
#include <string_view>

#include "logs/host_log.hpp"

namespace fq::platform::gtk {
namespace {

// Older notifications are let go beyond this many; the newest are the ones clicked.
constexpr std::size_t kKeptNotifications = 16;

// A server that announces "body-markup" reads tags and links in the body, and the body may carry
// text written by anyone (a store review): it is escaped to read as the text it is. Servers
// without it show the body as it is. Asked each time: the server may have been replaced.
bool server_reads_body_markup() {
  GList* caps = notify_get_server_caps();
  bool markup = false;
  for (GList* cap = caps; cap; cap = cap->next) {
    if (std::string_view(static_cast<const char*>(cap->data)) == "body-markup") markup = true;
  }
  g_list_free_full(caps, g_free);
  return markup;
}

std::string body_as_text(const std::string& body) {
  if (!server_reads_body_markup()) return body;
  const GCharPtr escaped(g_markup_escape_text(body.c_str(), -1));
  return escaped.get();
}

}  // namespace

Notifier::Notifier(const std::string& app_name) {
  if (!notify_init(app_name.c_str())) logs::host_log("warn", "notifications not available");
}

Notifier::~Notifier() {
  for (const auto& notification : shown_) {
    g_signal_handlers_disconnect_by_data(notification.get(), this);
  }
}

void Notifier::show(const std::string& title, const std::string& body, GdkPixbuf* image) {
  GObjectPtr<NotifyNotification> notification(
      notify_notification_new(title.c_str(), body_as_text(body).c_str(), nullptr));
  if (image) notify_notification_set_image_from_pixbuf(notification.get(), image);
  notify_notification_add_action(notification.get(), "default", "Open", on_default_action, this,
                                 nullptr);
  g_signal_connect(notification.get(), "closed", G_CALLBACK(on_closed), this);
  GError* raw_error = nullptr;
  if (!notify_notification_show(notification.get(), &raw_error)) {
    const GErrorPtr error(raw_error);
    g_signal_handlers_disconnect_by_data(notification.get(), this);
    throw ShellError(error ? error->message : "the desktop refused the notification");
  }
  shown_.push_back(std::move(notification));
  if (shown_.size() > kKeptNotifications) {
    g_signal_handlers_disconnect_by_data(shown_.front().get(), this);
    shown_.pop_front();
  }
}

void Notifier::on_default_action(NotifyNotification*, char*, gpointer self) noexcept {
  auto& notifier = *static_cast<Notifier*>(self);
  if (notifier.on_click_) notifier.on_click_();
}

void Notifier::on_closed(NotifyNotification* notification, gpointer self) noexcept {
  auto& shown = static_cast<Notifier*>(self)->shown_;
  const auto found = std::ranges::find_if(
      shown, [notification](const auto& kept) { return kept.get() == notification; });
  if (found == shown.end()) return;
  g_signal_handlers_disconnect_by_data(notification, self);
  GObjectPtr<NotifyNotification> closed = std::move(*found);
  shown.erase(found);
  // Let go later: the notification is still inside its own signal emission.
  g_idle_add(
      [](gpointer object) -> gboolean {
        g_object_unref(object);
        return G_SOURCE_REMOVE;
      },
      closed.release());
}

}  // namespace fq::platform::gtk
