#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::clisim {

// A config path as project.edit takes it: dotted member names, list positions in brackets
// ("frames[0]") and selectors that pick a list element by a member ("products[id=coins]").
struct PathStep {
  enum class Kind { kMember, kIndex, kSelect };
  Kind kind = Kind::kMember;
  std::string name;   // the member, or the selector's member
  std::string value;  // the selector's value
  std::size_t index = 0;
};

using ConfigPath = std::vector<PathStep>;

// Nothing for a path that is empty, has an empty name or an unclosed or empty bracket.
std::optional<ConfigPath> parse_config_path(std::string_view path);

// The value at the path, or nullptr when a step finds nothing.
const nlohmann::json* value_at(const nlohmann::json& config, const ConfigPath& path);

// Sets the value, creating missing members on the way. A list element is never made up: false
// when a position or selector finds none, and nothing is changed then.
bool set_at(nlohmann::json& config, const ConfigPath& path, const nlohmann::json& value);

// Removes the value; a path that finds nothing removes nothing.
void remove_at(nlohmann::json& config, const ConfigPath& path);

}  // namespace fq::clisim
