#pragma once

#include <filesystem>
#include <string>

namespace fq::platform::gtk {

// The desktop's default programs, reached through GIO and D-Bus, never through a command line.
// Failures throw ShellError with GIO's message.
void open_uri(const std::string& uri);
void open_local_path(const std::filesystem::path& path);
// The file manager's "show items" (org.freedesktop.FileManager1); without one, the folder that
// holds the item opens.
void reveal_local_path(const std::filesystem::path& path);

}  // namespace fq::platform::gtk
