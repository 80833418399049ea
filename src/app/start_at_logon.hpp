#pragma once

#include <filesystem>
#include <optional>

namespace fq::app {

// Switches start at logon on (the program in the tray: "--hidden") at every start, unless the
// user turned it off in the desktop's startup settings, which is never undone. Each outcome is
// one host-log line.
void switch_on_start_at_logon(const std::optional<std::filesystem::path>& entry,
                              const std::optional<std::filesystem::path>& executable);

}  // namespace fq::app
