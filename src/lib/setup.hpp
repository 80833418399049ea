#pragma once

#include <string>
#include <vector>

#include "commands/app_state.hpp"

namespace fq::lib {

// The start-up hook, run once on the main thread when the loop is ready and the main window
// exists. `state` arrives with its shell and app data folder; setup fixes the home and log
// folders (logging works from here on), installs the crash hook, logs the start, switches start
// at logon on and shows the main window unless an argument is "--hidden".
void setup(commands::AppState& state, const std::vector<std::string>& args);

}  // namespace fq::lib
