#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "methods/app_folder.hpp"
#include "store/sample_store.hpp"

namespace fq::clisim {

// The app a call works on: an app folder ("project": its path) or a store-only app ("virtual":
// {"apple": {"appId", "bundleId"}, "name", "play": {"packageName"}}), with the sample app whose
// ids it names.
struct Target {
  std::optional<AppFolder> folder;
  nlohmann::json virtual_app;  // null for an app folder
  std::string name;
  bool names_apple = false;  // the config or the description has an App Store part
  bool names_play = false;
  std::string apple_app_id;
  std::string bundle_id;
  std::string package_name;
  std::optional<std::size_t> app;  // the matching app of the sample store
};

// Reads "project" or "virtual" from the params. Throws rpc::Error (invalid params) when neither
// is there or one has the wrong type, and ToolFailure when the folder does not exist or, when
// `need_config`, has no configuration.
Target resolve_target(const nlohmann::json& params, const StoreApps& apps, bool need_config);

}  // namespace fq::clisim
