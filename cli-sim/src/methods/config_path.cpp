/*
 * Turns a textual config path into steps and uses them to read, set or remove one value in a JSON
 * config. Parsing comes first, and the three operations take the parsed steps. Reading and
 * removing go through walk, which creates nothing, while setting makes its own way down so that it
 * can create members. List steps are resolved by element in each case.
 */
#include "methods/config_path.hpp"

#include <cctype>

namespace fq::clisim {
namespace {

using nlohmann::json;

// Empty text is refused, so "[]" is not taken for a position.
bool all_digits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

std::optional<PathStep> bracket_step(const std::string& inside) {
  PathStep step;
  if (all_digits(inside)) {
    // Six digits at most keep std::stoul within range, so it cannot throw here: "[999999]" parses
    // and "[1000000]" is refused.
    if (inside.size() > 6) return std::nullopt;
    step.kind = PathStep::Kind::position;
    step.index = std::stoul(inside);
    return step;
  }
  // The first "=" splits the selector, so "id=a=b" looks for the value "a=b".
  const std::size_t equals = inside.find('=');
  if (equals == std::string::npos) return std::nullopt;
  step.kind = PathStep::Kind::selector;
  step.name = inside.substr(0, equals);
  step.value = inside.substr(equals + 1);
  if ((step.name != "id" && step.name != "name") || step.value.empty()) return std::nullopt;
  return step;
}

// The list element a position or selector step picks, or nullptr.
template <typename Json>
Json* element(Json& list, const PathStep& step) {
  if (!list.is_array()) return nullptr;
  if (step.kind == PathStep::Kind::position) {
    return step.index < list.size() ? &list[step.index] : nullptr;
  }
  for (auto& entry : list) {
    // The member is compared as a JSON string, so [id=5] does not match an element whose id is the
    // number 5. With duplicates the first match wins.
    if (entry.is_object() && entry.contains(step.name) && entry[step.name] == step.value)
      return &entry;
  }
  return nullptr;
}

template <typename Json>
Json* walk(Json& config, const std::vector<PathStep>& steps) {
  Json* here = &config;
  for (const auto& step : steps) {
    if (step.kind == PathStep::Kind::member) {
      // The contains check must precede the [] below, which would insert a null member into a
      // mutable config and needs an existing key in a const one.
      if (!here->is_object() || !here->contains(step.name)) return nullptr;
      here = &(*here)[step.name];
    } else {
      here = element(*here, step);
    }
    if (here == nullptr) return nullptr;
  }
  return here;
}

}  // namespace

std::optional<std::vector<PathStep>> parse_config_path(const std::string& path) {
  std::vector<PathStep> steps;
  std::size_t at = 0;
  bool need_name = true;
  while (at < path.size()) {
    if (path[at] == '[') {
      const std::size_t close = path.find(']', at);
      // A bracket needs something before it, so a path cannot start with "[0]".
      if (steps.empty() || close == std::string::npos) return std::nullopt;
      auto step = bracket_step(path.substr(at + 1, close - at - 1));
      if (!step) return std::nullopt;
      steps.push_back(std::move(*step));
      at = close + 1;
      need_name = false;
      continue;
    }
    // After a name or a bracket comes a dot or another bracket, so "a[0]b" is refused. In "a." the
    // name after the dot is empty, which is refused below.
    if (!need_name) {
      if (path[at] != '.') return std::nullopt;
      ++at;
    }
    const std::size_t end = path.find_first_of(".[]", at);
    std::string name = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (name.empty()) return std::nullopt;
    steps.push_back({PathStep::Kind::member, std::move(name), {}, 0});
    at = end == std::string::npos ? path.size() : end;
    need_name = false;
  }
  if (steps.empty()) return std::nullopt;
  return steps;
}

const json* value_at_path(const json& config, const std::vector<PathStep>& steps) {
  return walk(config, steps);
}

bool set_at_path(json& config, const std::vector<PathStep>& steps, const json& value) {
  json* here = &config;
  for (const auto& step : steps) {
    if (step.kind == PathStep::Kind::member) {
      // A value of another type standing where a member is needed gives way to an object, and its
      // old content is lost.
      if (!here->is_object()) *here = json::object();
      here = &(*here)[step.name];
    } else {
      here = element(*here, step);
      if (here == nullptr) return false;
    }
  }
  *here = value;
  return true;
}

void remove_at_path(json& config, const std::vector<PathStep>& steps) {
  // Without this check the end() - 1 below would step before the start of an empty vector.
  if (steps.empty()) return;
  json* parent = walk(config, std::vector<PathStep>(steps.begin(), steps.end() - 1));
  if (parent == nullptr) return;
  const PathStep& last = steps.back();
  if (last.kind == PathStep::Kind::member) {
    if (parent->is_object()) parent->erase(last.name);
    return;
  }
  // erase needs an index but element gives a pointer, so the loop finds the index whose address
  // matches.
  const json* picked = element(*parent, last);
  for (std::size_t i = 0; picked != nullptr && i < parent->size(); ++i) {
    if (&(*parent)[i] == picked) {
      parent->erase(i);
      return;
    }
  }
}

}  // namespace fq::clisim
