#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fq::registry {

// One store app the command-line tool's registry lists under "storeApps".
struct RegisteredStoreApp {
  std::string store;  // "play" or "apple"
  std::string app_id;
  std::string name;
  std::optional<std::string> bundle_id;
  // The credential profile whose account sees the app; none: any account of its store.
  std::optional<std::string> account;

  bool operator==(const RegisteredStoreApp&) const = default;
};

// The usable "storeApps" entries of the registry, in file order: objects with a store of "play"
// and a package name, or of "apple" and an app id of 6 to 12 digits; later entries for the same
// store and app id are skipped. A missing, unreadable or odd file lists none.
std::vector<RegisteredStoreApp> read_registered_store_apps(const std::filesystem::path& path);

}  // namespace fq::registry
