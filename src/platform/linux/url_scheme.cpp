/*
 * Makes the program the handler of its link scheme through two files: its own desktop entry in the
 * applications folder, and a line in the user's mimeapps.list that names that entry.
 * register_url_scheme writes the entry first, then reads the list, lets with_default_handler work
 * out the new text and writes it only when it differs. The two path functions return nothing when
 * neither of their environment variables is set.
 */
#include "platform/linux/url_scheme.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/app_identity.hpp"
#include "platform/linux/autostart.hpp"

namespace fq::platform::linux_desktop {
namespace {

std::string scheme_mime_type() {
  return "x-scheme-handler/" + std::string(config::kDeepLinkScheme);
}

std::string entry_name() {
  return std::string(config::kAppIdentifier) + ".desktop";
}

// Adds "type=entry" to the [Default Applications] group unless the type already has a handler;
// every other line of the user's file stays as it was.
std::string with_default_handler(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  const std::string key = scheme_mime_type() + "=";
  bool in_defaults = false;
  // Where the new line goes: the end of the file, unless another group follows the defaults. With
  // [Default Applications] at index 0, one handler at 1 and [Added Associations] at 2, insert_at
  // becomes 2 and the line lands just before the second group.
  std::size_t insert_at = lines.size();
  bool has_group = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with('[')) {
      if (in_defaults) insert_at = i;
      in_defaults = lines[i] == "[Default Applications]";
      if (in_defaults) {
        has_group = true;
        insert_at = lines.size();
      }
      continue;
    }
    // The key includes the equals sign, so a longer scheme name that begins with ours does not
    // match. Our own line from an earlier start counts as a handler too, so a repeated call leaves
    // the list alone.
    if (in_defaults && lines[i].starts_with(key)) return text;
  }
  if (!has_group) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.emplace_back("[Default Applications]");
    insert_at = lines.size();
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), key + entry_name());
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// A missing file reads as empty text, from which with_default_handler builds a new list.
std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::filesystem::path> applications_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "applications";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share/applications";
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> mimeapps_list_path() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "mimeapps.list";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".config/mimeapps.list";
  }
  return std::nullopt;
}

util::ErrorText register_url_scheme(const std::filesystem::path& applications,
                                    const std::filesystem::path& mimeapps_list,
                                    const std::filesystem::path& executable) {
  if (auto error = util::ensure_dir(applications)) return error;
  // What a kill between a write's temporary file and its rename left at an earlier start.
  util::remove_unfinished_replacements(applications / entry_name());
  util::remove_unfinished_replacements(mimeapps_list);
  // The launcher puts the link in place of %u. The entry is written again at each call, so it
  // follows an executable that has moved.
  const std::string entry =
      "[Desktop Entry]\nType=Application\nName=" + std::string(config::kProductName) +
      "\nExec=" + desktop_exec_value(executable, "%u") +
      "\nTerminal=false\nNoDisplay=true\nMimeType=" + scheme_mime_type() + ";\n";
  if (auto error = util::write_file_atomic(applications / entry_name(), entry)) return error;

  const std::string current = read_text(mimeapps_list);
  const std::string updated = with_default_handler(current);
  if (updated == current) return std::nullopt;
  if (auto error = util::ensure_dir(mimeapps_list.parent_path())) return error;
  return util::write_file_atomic(mimeapps_list, updated);
}

}  // namespace fq::platform::linux_desktop
