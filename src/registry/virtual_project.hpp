#pragma once

#include <nlohmann/json.hpp>

#include "registry/store_target.hpp"

namespace fq::registry {

// How the command-line tool is told about a store app that no app folder holds: "apple"
// {"appId", "bundleId"} and "play" {"packageName"} for the parts the target has, and "name" (the
// bundle id, else the package name). The accounts are not in it: their credentials go
// separately.
nlohmann::json virtual_project_params(const registry::StoreTarget& target);

}  // namespace fq::registry
