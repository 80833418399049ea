#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace fq::util {

// Arrays and objects inside one another up to this depth are read; no real value comes near it,
// and deeper ones would run copying, comparing and writing (all recursive) off the stack.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The text's value, or a discarded value when the text is not JSON. A value nested deeper than
// kMaxJsonDepth is never built: `too_deep` is set and the value is whatever lies above the cut,
// so a reply still shows its id. The parser itself keeps no recursion.
struct BoundedJson {
  nlohmann::json value;
  bool too_deep = false;
};
BoundedJson parse_bounded_json(std::string_view text);

// The text's value; discarded when it is not JSON or is nested too deep, for readers to whom
// both mean the same.
nlohmann::json parse_json_or_discarded(std::string_view text);

// Whether a value built elsewhere is nested deeper than kMaxJsonDepth, found without recursion.
bool nested_too_deep(const nlohmann::json& value);

}  // namespace fq::util
