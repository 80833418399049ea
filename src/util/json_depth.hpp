#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace fq::util {

// Arrays and objects inside one another up to this depth are read; no real value comes near it,
// and deeper ones would run copying, comparing and writing (all recursive) off the stack.
inline constexpr std::size_t kMaxJsonDepth = 128;

// No limit on the number of values.
inline constexpr std::size_t kAnyNumberOfValues = std::numeric_limits<std::size_t>::max();

// The text's value, or a discarded value when the text is not JSON. A value nested deeper than
// kMaxJsonDepth is never built: `too_deep` is set and the value is whatever lies above the cut,
// so a reply still shows its id. Nor are more than `max_values` values (each object, list, text,
// number and literal counts one): past that, `too_many_values` is set and only the member "id"
// of the outermost object is still kept, for the same reason. So what a text becomes in memory
// is bounded by its value count, not only by its length: a short number takes two bytes of text
// and sixteen or more once parsed. The parser itself keeps no recursion.
struct BoundedJson {
  nlohmann::json value;
  bool too_deep = false;
  bool too_many_values = false;
};
BoundedJson parse_bounded_json(std::string_view text, std::size_t max_values = kAnyNumberOfValues);

// The text's value; discarded when it is not JSON or is nested too deep, for readers to whom
// both mean the same.
nlohmann::json parse_json_or_discarded(std::string_view text);

// Whether a value built elsewhere is nested deeper than kMaxJsonDepth, found without recursion.
bool nested_too_deep(const nlohmann::json& value);

}  // namespace fq::util
