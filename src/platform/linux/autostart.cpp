/*
 * Finds, reads and writes the desktop entry that starts the program at logon. autostart_file_path
 * gives the entry's place, or nothing when neither environment variable is set. enable_autostart
 * replaces the entry without looking at the old one, so a caller that respects the user's choice
 * asks autostart_turned_off first.
 */
#include "platform/linux/autostart.hpp"

#include <cstdlib>
#include <fstream>

#include "config/app_identity.hpp"

namespace fq::platform::linux_desktop {
namespace {

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::filesystem::path> autostart_file_path() {
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::filesystem::path(home) / ".config";
  } else {
    return std::nullopt;
  }
  return config / "autostart" / (std::string(config::kAppIdentifier) + ".desktop");
}

// A missing entry yields no lines and so counts as not turned off; otherwise the first matching
// line decides.
bool autostart_turned_off(const std::filesystem::path& entry) {
  std::ifstream in(entry);
  std::string line;
  bool in_main_group = false;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.starts_with('[')) {
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    // Keys in other groups, such as that of a desktop action, say nothing about the entry itself.
    if (!in_main_group) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if ((key == "Hidden" && value == "true") ||
        (key == "X-GNOME-Autostart-enabled" && value == "false")) {
      return true;
    }
  }
  return false;
}

std::string desktop_exec_value(const std::filesystem::path& executable, const std::string& args) {
  // Quoted per the desktop entry rules, then backslashes doubled once more for the string value.
  std::string quoted = "\"";
  // In the path /opt/a$b the $ gets two backslashes before it, giving "/opt/a\\$b"; a backslash in
  // the path comes out as four. args follow outside the quotes, as they are.
  for (const char c : executable.string()) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
    if (c == '\\') quoted += "\\";
    quoted += c;
  }
  quoted += "\"";
  return args.empty() ? quoted : quoted + " " + args;
}

util::ErrorText enable_autostart(const std::filesystem::path& entry,
                                 const std::filesystem::path& executable) {
  if (auto error = util::ensure_dir(entry.parent_path())) return error;
  const std::string text =
      "[Desktop Entry]\nType=Application\nName=" + std::string(config::kProductName) +
      "\nExec=" + desktop_exec_value(executable, "--hidden") +
      "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  return util::write_file_atomic(entry, text);
}

}  // namespace fq::platform::linux_desktop
