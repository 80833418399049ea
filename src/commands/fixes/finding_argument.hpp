#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ai_fix/fix_prompt.hpp"

namespace fq::commands {

// The "finding" argument: required members of the wrong kind or missing fail the command's
// arguments; other members are ignored.
ai_fix::AiFinding read_finding(const nlohmann::json& value, const std::string& where);

}  // namespace fq::commands
