#include "platform/gtk/main_loop.hpp"

#include <glib.h>

#include <memory>

namespace fq::platform::gtk {

void post_to_main_loop(std::function<void()> work) {
  auto boxed = std::make_unique<std::function<void()>>(std::move(work));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) noexcept -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed.release(),
      [](gpointer data) noexcept { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace fq::platform::gtk
