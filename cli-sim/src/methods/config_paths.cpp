/*
 * Parses a config path into steps and reads, sets or removes the value they lead to. element_of
 * resolves list steps for all three operations, and step_into adds the member steps for the two
 * that change the config, creating members only when asked. Setting works on a copy that replaces
 * the config at the end, while removing works in place.
 */
#include "methods/config_paths.hpp"

#include <charconv>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

std::optional<PathStep> bracket_step(std::string_view inside) {
  if (inside.empty()) return std::nullopt;
  if (const std::size_t equals = inside.find('='); equals != std::string_view::npos) {
    // The member name may not be empty but the value may: "[id=]" looks for an element whose id is
    // an empty string.
    if (equals == 0) return std::nullopt;
    return PathStep{PathStep::Kind::kSelect, std::string(inside.substr(0, equals)),
                    std::string(inside.substr(equals + 1)), 0};
  }
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
  // Both checks are needed: the error covers text with no leading digit, such as "-1", and numbers
  // too large for size_t, while the end position catches leftovers, as in "2x".
  if (error != std::errc() || end != inside.data() + inside.size()) return std::nullopt;
  return PathStep{PathStep::Kind::kIndex, {}, {}, index};
}

// A string member is compared as it is and anything else by its compact text, so a selector can
// also pick elements by members that are not strings.
bool selects(const json& element, const PathStep& step) {
  const json* value = member(element, step.name);
  if (value == nullptr) return false;
  return value->is_string() ? value->get<std::string>() == step.value
                            : compact(*value) == step.value;
}

// The list element a position or selector names, or nullptr.
template <typename Json>
Json* element_of(Json& list, const PathStep& step) {
  if (!list.is_array()) return nullptr;
  if (step.kind == PathStep::Kind::kIndex)
    return step.index < list.size() ? &list[step.index] : nullptr;
  // When several elements match, the first one in list order is taken.
  for (auto& element : list) {
    if (selects(element, step)) return &element;
  }
  return nullptr;
}

// The place a step leads to, creating a member when `create`; nullptr when there is none.
json* step_into(json& here, const PathStep& step, bool create) {
  if (step.kind != PathStep::Kind::kMember) return element_of(here, step);
  if (!here.is_object()) {
    if (!create) return nullptr;
    here = json::object();
  }
  // The [] below inserts a missing member, so without this check a removal would leave null
  // members behind on its way.
  if (!create && !here.contains(step.name)) return nullptr;
  return &here[step.name];
}

}  // namespace

std::optional<ConfigPath> parse_config_path(std::string_view path) {
  ConfigPath steps;
  std::size_t at = 0;
  bool expect_name = true;
  while (at < path.size()) {
    if (path[at] == '[') {
      const std::size_t close = path.find(']', at);
      // The first step must be a name, so "[0].a" is refused.
      if (close == std::string_view::npos || steps.empty()) return std::nullopt;
      const auto step = bracket_step(path.substr(at + 1, close - at - 1));
      if (!step) return std::nullopt;
      steps.push_back(*step);
      at = close + 1;
      expect_name = false;
      continue;
    }
    // Only the very first name goes without a dot. "a[0].b" gives member a, index 0 and member b,
    // while "a[0]b" stops here.
    if (!expect_name) {
      if (path[at] != '.') return std::nullopt;
      ++at;
    }
    const std::size_t end = path.find_first_of(".[]", at);
    const std::string_view name = path.substr(at, end == std::string_view::npos ? end : end - at);
    if (name.empty()) return std::nullopt;
    steps.push_back({PathStep::Kind::kMember, std::string(name), {}, 0});
    // Moves to the delimiter without consuming it, so the next round sees the "." or "[" itself.
    at += name.size();
    expect_name = false;
  }
  if (steps.empty() || expect_name) return std::nullopt;
  return steps;
}

const json* value_at(const json& config, const ConfigPath& path) {
  const json* here = &config;
  for (const auto& step : path) {
    here =
        step.kind == PathStep::Kind::kMember ? member(*here, step.name) : element_of(*here, step);
    if (here == nullptr) return nullptr;
  }
  return here;
}

bool set_at(json& config, const ConfigPath& path, const json& value) {
  // Find every list element first, so a refused path leaves the config as it was.
  json copy = config;
  json* here = &copy;
  for (const auto& step : path) {
    // Missing members are created in the copy, so a list step that fails later leaves no trace of
    // them in the config.
    here = step_into(*here, step, true);
    if (here == nullptr) return false;
  }
  *here = value;
  config = std::move(copy);
  return true;
}

void remove_at(json& config, const ConfigPath& path) {
  json* here = &config;
  // Stops one step early, because the last value has to be erased from its parent.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    here = step_into(*here, path[i], false);
    if (here == nullptr) return;
  }
  // The path must hold at least one step, which is what parse_config_path yields when it succeeds.
  const PathStep& last = path.back();
  if (last.kind == PathStep::Kind::kMember) {
    if (here->is_object()) here->erase(last.name);
    return;
  }
  if (!here->is_array()) return;
  for (std::size_t i = 0; i < here->size(); ++i) {
    // Compares addresses to turn the element found into the index that erase takes.
    if (&(*here)[i] == element_of(*here, last)) {
      here->erase(i);
      return;
    }
  }
}

}  // namespace fq::clisim
