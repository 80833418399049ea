#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace fq::tool {

// A failure of the tool connection: the tool's own error reply with its code, message and data,
// or the program's (code -1, no data) for a tool that cannot be started, greeted or reached.
class ToolError : public std::exception {
 public:
  explicit ToolError(std::string message, std::int64_t code = -1, nlohmann::json data = nullptr)
      : message_(std::move(message)), code_(code), data_(std::move(data)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }
  std::int64_t code() const { return code_; }
  const nlohmann::json& data() const { return data_; }

 private:
  std::string message_;
  std::int64_t code_;
  nlohmann::json data_;
};

// The "error" member of a tool's reply, code, message and data passed on unchanged where they
// have the expected types: a code that is no signed 64-bit integer reads as -32603 (internal
// error), a message that is no text as "error".
ToolError tool_error(const nlohmann::json& error);

}  // namespace fq::tool
