#pragma once

#include <functional>

namespace fq::platform::gtk {

// Queues work for GLib's default main context, which the program's event loop runs. Usable from
// any thread, also before the shell exists: the work waits for the loop. An exception escaping
// the work is a crash.
void post_to_main_loop(std::function<void()> work);

}  // namespace fq::platform::gtk
