#pragma once

#include <chrono>
#include <functional>

namespace fq::platform::gtk {

// Queues work for GLib's default main context, which the program's event loop runs. Usable from
// any thread, also before the shell exists: the work waits for the loop. An exception escaping
// the work is a crash.
void post_to_main_loop(std::function<void()> work);

// The same after the delay: a timer of the main context.
void post_to_main_loop_after(std::chrono::milliseconds delay, std::function<void()> work);

}  // namespace fq::platform::gtk
