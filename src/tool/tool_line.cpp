/*
 * Sorts one output line into reply, progress or other. The line is parsed within bounds first,
 * then a usable id decides, and the method counts after that.
 */
#include "tool/tool_line.hpp"

#include <string>
#include <utility>

#include "util/json_depth.hpp"

namespace fq::tool {

using nlohmann::json;

std::optional<std::uint64_t> request_id(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  // Reached by signed values: 7 stored as signed still names request 7, while -1 names none.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

ToolLine read_tool_line(std::string_view line, std::size_t max_values) {
  util::BoundedJson parsed = util::parse_bounded_json(line, max_values);
  json& message = parsed.value;
  if (!message.is_object()) return {};
  const auto id = message.find("id");
  if (id != message.end()) {
    // An id that names no request, such as null, does not end the sorting: the line may still be
    // progress.
    if (const auto number = request_id(*id)) {
      // What was left of a reply past the bounds is not its answer; its caller hears why.
      if (parsed.too_deep) {
        message = json{{"error", {{"code", -1}, {"message", "reply nested too deep"}}}};
      } else if (parsed.too_many_values) {
        message = json{{"error",
                        {{"code", -1},
                         {"message", "reply too large: more than " + std::to_string(max_values) +
                                         " values"}}}};
      }
      // The id outlives the replaced message, so an oversized reply to request 7 still fails
      // request 7 instead of leaving it waiting.
      return {ToolLine::Kind::reply, *number, std::move(message)};
    }
  }
  if (parsed.too_deep || parsed.too_many_values) return {};
  const auto method = message.find("method");
  if (method != message.end() && method->is_string() && *method == "progress") {
    return {ToolLine::Kind::progress, 0, std::move(message)};
  }
  return {};
}

}  // namespace fq::tool
