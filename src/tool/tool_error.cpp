/*
 * Turns the tool's JSON error into a ToolError and never rejects a malformed one: each member that
 * is missing or unusable gets its own fallback.
 */
#include "tool/tool_error.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "util/json_member.hpp"

namespace fq::tool {
namespace {

constexpr std::int64_t kInternalError = -32603;

std::int64_t error_code(const nlohmann::json& code) {
  // Must come before the signed check, which is also true for unsigned numbers:
  // 9223372036854775808 would turn negative there, here it falls back to -32603.
  if (code.is_number_unsigned()) {
    const auto value = code.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return kInternalError;
    }
    return static_cast<std::int64_t>(value);
  }
  if (code.is_number_integer()) return code.get<std::int64_t>();
  return kInternalError;
}

}  // namespace

ToolError tool_error(const nlohmann::json& error) {
  if (!error.is_object()) return ToolError("error", kInternalError);
  const auto code = error.find("code");
  const std::string* message = util::text_member(error, "message");
  const auto data = error.find("data");
  // Absent data becomes JSON null.
  return ToolError(message ? *message : "error",
                   code != error.end() ? error_code(*code) : kInternalError,
                   data != error.end() ? *data : nlohmann::json());
}

}  // namespace fq::tool
