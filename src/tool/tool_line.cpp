#include "tool/tool_line.hpp"

#include <utility>

namespace fq::tool {

using nlohmann::json;

std::optional<std::uint64_t> request_id(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

ToolLine read_tool_line(std::string_view line) {
  json message = json::parse(line, nullptr, false);
  if (!message.is_object()) return {};
  const auto id = message.find("id");
  if (id != message.end()) {
    if (const auto number = request_id(*id)) {
      return {ToolLine::Kind::reply, *number, std::move(message)};
    }
  }
  const auto method = message.find("method");
  if (method != message.end() && method->is_string() && *method == "progress") {
    return {ToolLine::Kind::progress, 0, std::move(message)};
  }
  return {};
}

}  // namespace fq::tool
