#pragma once

#include <cstddef>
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

// The most values (objects, lists, texts, numbers, literals) one line may hold. Real answers
// take 16 bytes of text a value and more (a popular app's renders: 1.5 million values in 23 MB),
// so every line within the 64 MiB line limit written like them fits; a line of tiny values past
// this would cost the program gigabytes once parsed.
inline constexpr std::size_t kMaxLineValues = 4'000'000;

// A reply nested too deep or holding more than `max_values` values becomes an error reply for
// its request, saying so; any other line past those bounds is passed over.
ToolLine read_tool_line(std::string_view line, std::size_t max_values = kMaxLineValues);

}  // namespace fq::tool
