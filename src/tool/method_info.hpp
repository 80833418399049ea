#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fq::tool {

// One method the tool announced in its greeting. The flags default to the cautious reading:
// a method that does not say otherwise is taken to reach the network and to change things.
struct MethodInfo {
  std::string method;
  std::string title;
  std::string description;
  std::string kind;  // "read", "write", "system", "portfolio", "session", "account", "owner"
  bool network = true;
  bool destructive = true;
  bool json = false;
  bool operator==(const MethodInfo&) const = default;
};

// One entry per element, in order, none skipped: members of the wrong type count as missing.
std::vector<MethodInfo> parse_method_list(const nlohmann::json& methods);

}  // namespace fq::tool
