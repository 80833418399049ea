#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fq::logs {

inline constexpr std::uint64_t kMaxLogBytes = 524288;
inline constexpr std::size_t kMaxMessageChars = 16384;

// Sets where the logs go and which home folder they hide; a later call replaces both. Until
// the first call every line is dropped.
void set_log_folder(std::filesystem::path folder, std::optional<std::string> home);

// Drops every line again until the next set_log_folder, so tests sharing a process each start
// as a fresh program does.
void clear_log_folder();

// Appends one cleaned, time-stamped line to FILE in the log folder, rotating the file into its
// ".1.log" copy first when the line would take it past 512 KiB. Never fails: a line that
// cannot be written is lost.
void write_log(std::string_view file, std::string_view source, std::string_view level,
               std::string_view message);

// Appends the line as it is to FILE in FOLDER (made 0700 when missing; the file 0600), rotating
// the file into its ".1.log" copy first when the line would take it past 512 KiB. Never fails.
void append_log_line(const std::filesystem::path& folder, std::string_view file,
                     std::string_view line);

// write_log to "host.log" with source "host": what every part of the program logs through.
void host_log(std::string_view level, std::string_view message);

// The line as it goes into the file: time text, level padded to five, "[source]", message with
// its later lines indented by four spaces.
std::string format_log_line(std::string_view time_text, std::string_view source,
                            std::string_view level, std::string_view cleaned_message);

// "host.log" -> "host.1.log".
std::string rotated_log_name(std::string_view file);

// The crash hook: writes "panic: ..." at level "error" to host.log, then runs the hook that was
// installed before. Safe when the crashing thread holds the log lock itself. Installed once:
// later calls change nothing.
void install_log_panic();

}  // namespace fq::logs
