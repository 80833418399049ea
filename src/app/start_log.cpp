/*
 * Writes a start's arguments, working directory and process id to "start.log", and the reason when
 * a start is refused. The folder comes from environment variables alone, so nothing has to be set
 * up first. Two functions build the lines from plain values, and two writers add the clock, the
 * process id and the folder before appending.
 */
#include "app/start_log.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "config/app_identity.hpp"
#include "logs/host_log.hpp"
#include "util/time_text.hpp"
#include "util/utf8.hpp"

namespace fq::app {
namespace {

// Debug-style escapes: backslash before quotes and backslashes, escapes for what cannot be
// printed, so one start is always one line.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : util::to_utf8_lossy(text)) {
    // A plain char may be signed, so a UTF-8 byte such as 0xC3 could compare as below 0x20 and be
    // escaped by mistake.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char escape[16];
          std::snprintf(escape, sizeof escape, "\\u{%x}", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string debug_quoted(std::string_view text) {
  return "\"" + escaped(text) + "\"";
}

// Copies the value, since getenv's pointer may not outlive a later change to the environment. A
// variable set to nothing is still a value, not nullopt.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> start_log_folder() {
  std::optional<std::filesystem::path> root;
  if (auto appdata = environment("APPDATA")) {
    root = *appdata;
  } else if (auto xdg = environment("XDG_DATA_HOME")) {
    root = *xdg;
  } else if (auto home = environment("HOME")) {
    root = std::filesystem::path(*home) / ".local/share";
  }
  if (!root) return std::nullopt;
  return *root / config::kAppIdentifier / "logs";
}

std::string start_log_line(std::uint64_t seconds, const std::vector<std::string>& args,
                           const std::string& cwd, long pid) {
  std::string list = "[";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) list += ", ";
    list += debug_quoted(args[i]);
  }
  list += "]";
  return std::to_string(seconds) + " start " + std::string(config::kVersion) + " args=" + list +
         " cwd=" + cwd + " pid=" + std::to_string(pid) + "\n";
}

// Carries the same pid as the start line, so the two can be matched when several starts write to
// one file.
std::string start_refusal_line(std::uint64_t seconds, std::string_view text, long pid) {
  return std::to_string(seconds) + " refused pid=" + std::to_string(pid) + ": " + escaped(text) +
         "\n";
}

void write_start_log(const std::vector<std::string>& args) {
  const auto folder = start_log_folder();
  if (!folder) return;
  std::error_code error;
  const auto cwd = std::filesystem::current_path(error);
  // A working directory that cannot be read, such as a deleted one, leaves "cwd=" empty and the
  // line is still written.
  const std::string cwd_text = error ? std::string() : util::to_utf8_lossy(cwd.native());
  logs::append_log_line(
      *folder, "start.log",
      start_log_line(util::unix_seconds_now(), args, cwd_text, static_cast<long>(::getpid())));
}

void write_start_refusal(std::string_view text) {
  const auto folder = start_log_folder();
  if (!folder) return;
  logs::append_log_line(
      *folder, "start.log",
      start_refusal_line(util::unix_seconds_now(), text, static_cast<long>(::getpid())));
}

}  // namespace fq::app
