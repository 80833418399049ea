#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "util/file_io.hpp"

namespace fq::platform::linux_desktop {

// "~/.config/autostart/<application id>.desktop" (XDG_CONFIG_HOME first).
std::optional<std::filesystem::path> autostart_file_path();

// True when the user switched start at logon off in the desktop's startup settings: the entry
// exists and says Hidden=true or X-GNOME-Autostart-enabled=false. Such an entry is never
// overwritten.
bool autostart_turned_off(const std::filesystem::path& entry);

// Writes the entry that starts the program with "--hidden" at logon.
[[nodiscard]] util::ErrorText enable_autostart(const std::filesystem::path& entry,
                                               const std::filesystem::path& executable);

// An Exec= value for one program path with fixed arguments, quoted as desktop entries require.
std::string desktop_exec_value(const std::filesystem::path& executable, const std::string& args);

}  // namespace fq::platform::linux_desktop
