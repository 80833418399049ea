#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/or_error.hpp"

namespace fq::ai_fix {

// A place in the app folder where a finding shows.
struct Evidence {
  std::string file;
  std::uint64_t line = 0;
  std::optional<std::string> text;
};

// One finding of the command-line tool's checks, as the page hands it over.
struct AiFinding {
  std::string rule;
  std::string guideline;
  std::string store;  // "play" or "apple"
  std::string title;
  std::vector<Evidence> evidence;
  std::string fix;
  std::string skill;
};

// 1 to 64 ASCII letters, digits, '-' or '_'.
bool is_finding_id(std::string_view text);

// The prompt the assistant receives for the finding, or why the finding is refused.
util::OrError<std::string> build_ai_fix_prompt(const AiFinding& finding);

}  // namespace fq::ai_fix
