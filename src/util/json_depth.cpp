#include "util/json_depth.hpp"

#include <utility>
#include <vector>

namespace fq::util {

BoundedJson parse_bounded_json(std::string_view text) {
  using Event = nlohmann::json::parse_event_t;
  BoundedJson parsed;
  // The depth the parser reports is the number of containers already open around this one.
  const auto within_depth = [&parsed](int depth, Event event, nlohmann::json& /*value*/) {
    if ((event == Event::object_start || event == Event::array_start) &&
        static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
      parsed.too_deep = true;
      return false;
    }
    return true;
  };
  parsed.value = nlohmann::json::parse(text, within_depth, false);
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
