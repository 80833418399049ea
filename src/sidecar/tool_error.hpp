#pragma once

#include <nlohmann/json.hpp>

#include "commands/command_error.hpp"

namespace fq::sidecar {

// The "error" member of a tool's reply as the program's error record, code, message and data
// passed on unchanged where they have the expected types: a code that is no signed 64-bit
// integer reads as -32603 (internal error), a message that is no text as "error".
commands::CommandError tool_error(const nlohmann::json& error);

}  // namespace fq::sidecar
