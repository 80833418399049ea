#pragma once

#include "platform/shell.hpp"

namespace fq::app {

// The one window declared up front: "main", created hidden with the program's first page.
platform::WindowOptions main_window_options();

}  // namespace fq::app
