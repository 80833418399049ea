/*
 * Turns closures into one-shot GLib sources: each is boxed on the heap, run by the loop and
 * deleted with its source.
 */
#include "platform/gtk/main_loop.hpp"

#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace fq::platform::gtk {

namespace {

gboolean run_once(gpointer data) noexcept {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void free_work(gpointer data) noexcept {
  delete static_cast<std::function<void()>*>(data);
}

}  // namespace

void post_to_main_loop(std::function<void()> work) {
  auto boxed = std::make_unique<std::function<void()>>(std::move(work));
  // Default priority, above GLib's usual idle priority, so redraws do not hold the work back.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_once, boxed.release(), free_work);
}

void post_to_main_loop_after(std::chrono::milliseconds delay, std::function<void()> work) {
  auto boxed = std::make_unique<std::function<void()>>(std::move(work));
  // A negative delay counts as 0; cast unclamped, -5 would wait about 49 days.
  const auto milliseconds = static_cast<guint>(std::max<std::int64_t>(0, delay.count()));
  g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, run_once, boxed.release(), free_work);
}

}  // namespace fq::platform::gtk
