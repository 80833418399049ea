#include "util/json_depth.hpp"

#include <utility>
#include <vector>

namespace fq::util {

BoundedJson parse_bounded_json(std::string_view text, std::size_t max_values) {
  using Event = nlohmann::json::parse_event_t;
  BoundedJson parsed;
  std::size_t values = 0;
  bool outermost_is_object = false;
  // The depth the parser reports is the number of containers open around the event's value.
  // Refusing a container's start drops all of it; refusing its end drops what it holds so far.
  const auto within_bounds = [&](int depth, Event event, nlohmann::json& value) {
    const bool starts = event == Event::object_start || event == Event::array_start;
    if (starts && static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
      parsed.too_deep = true;
      return false;
    }
    if (depth == 0 && event == Event::object_start) outermost_is_object = true;
    if (starts || event == Event::value) ++values;
    if (values > max_values) parsed.too_many_values = true;
    if (!parsed.too_many_values || depth == 0) return true;
    switch (event) {
      case Event::key:
        return depth == 1 && outermost_is_object && value == "id";
      case Event::value:
        return depth == 1 && outermost_is_object;
      default:
        return false;
    }
  };
  parsed.value = nlohmann::json::parse(text, within_bounds, false);
  return parsed;
}

nlohmann::json parse_json_or_discarded(std::string_view text) {
  BoundedJson parsed = parse_bounded_json(text);
  if (parsed.too_deep) return nlohmann::json(nlohmann::json::value_t::discarded);
  return std::move(parsed.value);
}

bool nested_too_deep(const nlohmann::json& value) {
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending = {{&value, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    if (depth > kMaxJsonDepth) return true;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace fq::util
