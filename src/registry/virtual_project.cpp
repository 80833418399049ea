/*
 * Fills in only the parts the target carries: with both stores the name is the iOS bundle id, and
 * with neither the result is an empty object.
 */
#include "registry/virtual_project.hpp"

namespace fq::registry {

nlohmann::json virtual_project_params(const registry::StoreTarget& target) {
  nlohmann::json params = nlohmann::json::object();
  if (target.ios) {
    params["apple"] = {{"appId", target.ios->app_id}, {"bundleId", target.ios->bundle_id}};
    params["name"] = target.ios->bundle_id;
  } else if (target.android) {
    params["name"] = target.android->package;
  }
  if (target.android) params["play"] = {{"packageName", target.android->package}};
  return params;
}

}  // namespace fq::registry
