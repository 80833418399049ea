#pragma once

#include <nlohmann/json.hpp>

#include "util/coded_error.hpp"

namespace fq::tool {

// A failure of the tool connection: the tool's own error reply with its code, message and data,
// or the program's (code -1, no data) for a tool that cannot be started, greeted or reached.
class ToolError : public util::CodedError {
 public:
  using CodedError::CodedError;
};

// The "error" member of a tool's reply, code, message and data passed on unchanged where they
// have the expected types: a code that is no signed 64-bit integer reads as -32603 (internal
// error), a message that is no text as "error".
ToolError tool_error(const nlohmann::json& error);

}  // namespace fq::tool
