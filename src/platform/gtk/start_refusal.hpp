#pragma once

#include <string>

namespace fq::platform::gtk {

// Tells a refused start in a native error dialog: the heading in both languages the program
// speaks (no saved setting is read yet), the cause below it; returns once the user closed it.
// Without a display it returns at once: stderr and the start log carry the text then. Before any
// main loop runs; main thread.
void show_start_refusal(const std::string& cause);

}  // namespace fq::platform::gtk
