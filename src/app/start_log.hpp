#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::app {

// The folder "start.log" goes to, from APPDATA (set at all), else XDG_DATA_HOME, else
// HOME/.local/share, joined with the application identifier and "logs"; none without the three.
std::optional<std::filesystem::path> start_log_folder();

// "{seconds} start {version} args=[\"a\", \"b\"] cwd={cwd} pid={pid}\n"
std::string start_log_line(std::uint64_t seconds, const std::vector<std::string>& args,
                           const std::string& cwd, long pid);

// "{seconds} refused pid={pid}: {text}\n", the text escaped as an argument is, without quotes.
std::string start_refusal_line(std::uint64_t seconds, std::string_view text, long pid);

// Appends this start's line, rotating the file as the host log is. Written before anything
// else exists, so every failure is silent.
void write_start_log(const std::vector<std::string>& args);

// Appends why this start was refused, below its start line; failures are as silent.
void write_start_refusal(std::string_view text);

}  // namespace fq::app
