#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace fq::tool {

// A JSON-RPC id: a non-negative integer that fits in 64 bits; null, texts, fractions and
// negative numbers name no request.
std::optional<std::uint64_t> request_id(const nlohmann::json& value);

// What one line of the tool's standard output is to the program.
struct ToolLine {
  enum class Kind {
    reply,     // an object whose "id" names a request
    progress,  // a "progress" notification
    other,     // anything else: banners, other notifications, text that is not JSON
  };
  Kind kind = Kind::other;
  std::uint64_t id = 0;    // reply: the request it answers
  nlohmann::json message;  // reply, progress: the line's object
};

ToolLine read_tool_line(std::string_view line);

}  // namespace fq::tool
