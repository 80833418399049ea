#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fq::clisim {

// One step of a config path: a member name, a list position ("[2]") or a list element picked by
// its "id" or "name" member ("[id=title]").
struct PathStep {
  enum class Kind { member, position, selector };
  Kind kind = Kind::member;
  std::string name;       // the member, or the selector's member ("id" or "name")
  std::string value;      // the selector's value
  std::size_t index = 0;  // the position
};

// Dotted member names with bracketed positions and selectors,
// "shots.scenes[id=title].frames[0].src"; nothing for a path that is none of these.
std::optional<std::vector<PathStep>> parse_config_path(const std::string& path);

// The value at the path, or nullptr when a step finds nothing.
const nlohmann::json* value_at_path(const nlohmann::json& config,
                                    const std::vector<PathStep>& steps);

// Sets the value, making missing members as objects; false when a list step finds no element,
// since a position or a selector cannot make one.
bool set_at_path(nlohmann::json& config, const std::vector<PathStep>& steps,
                 const nlohmann::json& value);

// Removes the value when it is there.
void remove_at_path(nlohmann::json& config, const std::vector<PathStep>& steps);

}  // namespace fq::clisim
