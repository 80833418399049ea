#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/app_state.hpp"

namespace fq::app {

// Ends this program as its exit does (the clean-up, then the single-instance lock let go) and
// runs `program` in this process with the same arguments (`args` is the whole command line,
// program path first). Does not return: a program that cannot be started ends the process
// through the crash path, and the next start runs the installed version.
[[noreturn]] void restart_program(commands::AppState& state,
                                  const std::function<void()>& release_instance,
                                  const std::filesystem::path& program,
                                  const std::vector<std::string>& args);

}  // namespace fq::app
