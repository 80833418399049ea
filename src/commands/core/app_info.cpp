/*
 * Gathers the build's identity, its debug flag and the home folder into one JSON object, whose
 * members keep the order in which they are assigned here.
 */
#include "commands/core/app_info.hpp"

#include "config/app_identity.hpp"
#include "platform/system_info.hpp"
#include "platform/user_dirs.hpp"
#include "util/paths.hpp"

namespace fq::commands {

nlohmann::ordered_json app_info() {
#ifdef NDEBUG
  constexpr bool kDebugBuild = false;
#else
  constexpr bool kDebugBuild = true;
#endif
  nlohmann::ordered_json info;
  info["version"] = config::kVersion;
  info["identifier"] = config::kAppIdentifier;
  info["platform"] = platform::kOsName;
  info["debug"] = kDebugBuild;
  const auto home = util::path_to_text(platform::home_folder());
  // A home path without a text form becomes null; the member itself is always present.
  info["home"] = home ? nlohmann::ordered_json(*home) : nlohmann::ordered_json();
  return info;
}

}  // namespace fq::commands
