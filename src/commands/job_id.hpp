#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::commands {

// Every character an ASCII letter, digit, '-', '.', ':' or '_'. Empty passes: callers check
// the length.
bool check_job_name(std::string_view job);

// An absent job passes; a present one must have 1 to 64 allowed characters, else "bad job id".
std::optional<std::string> check_job_id(std::optional<std::string> job);

}  // namespace fq::commands
