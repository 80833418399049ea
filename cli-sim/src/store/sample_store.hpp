#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/embedded_data.hpp"
#include "util/locked.hpp"

namespace fq::clisim {

struct AppleAccount {
  std::string id;
  std::string team;
  std::string key_id;
  std::string issuer_id;
  std::string role;
  nlohmann::json check;  // a fixed "account.check" answer for keys that do not work, else null
};

struct PlayAccount {
  std::string id;
  std::string client_email;
  std::string developer;
  std::string developer_id;
  nlohmann::json check;
};

// The store accounts of the sample store: who holds which key. Never changes.
struct Accounts {
  std::vector<AppleAccount> apple;
  std::vector<PlayAccount> play;

  const AppleAccount* apple_by_key_id(std::string_view key_id) const;
  const PlayAccount* play_by_email(std::string_view client_email) const;
};

// The apps of the sample store (data/apps/*.json), which confirmed writes change in memory.
// Members every app has: "slug", "name", "releases", "listings", "reviews", "reads"; "apple"
// ({"account", "appId", "bundleId", ...}) and "play" ({"account", "packageName", ...}) for the
// stores it is on.
struct StoreApps {
  std::vector<nlohmann::json> apps;
  std::int64_t apple_quota_remaining = 3590;  // App Store Connect's hourly request budget

  // The app whose App Store id or bundle id, or whose package name, matches (empty texts never
  // match).
  std::optional<std::size_t> find(std::string_view apple_app_id, std::string_view bundle_id,
                                  std::string_view package_name) const;
};

class SampleStore {
 public:
  // Reads the embedded data files, with date tokens relative to `now_seconds`. Throws
  // std::runtime_error naming the file when the data is not what the tool needs.
  SampleStore(const std::vector<EmbeddedFile>& files, std::uint64_t now_seconds);

  const Accounts& accounts() const { return accounts_; }
  util::Locked<StoreApps>& apps() { return apps_; }
  const nlohmann::json& methods() const { return methods_; }
  // data/tools.json: the local tools of the sample machine and its Android SDK.
  const nlohmann::json& local_tools() const { return local_tools_; }

 private:
  Accounts accounts_;
  util::Locked<StoreApps> apps_;
  nlohmann::json methods_;
  nlohmann::json local_tools_;
};

// The app's App Store or Google Play side ({"account", ...}), or nullptr when it is not on it.
const nlohmann::json* apple_side(const nlohmann::json& app);
const nlohmann::json* play_side(const nlohmann::json& app);

// Whether the store account reaches that side of an app: the side's own "account", or one the app
// is shared with ("sharedWith": an agency's key sees a client's app as well).
bool side_reached_by(const nlohmann::json& side, const std::string& account_id);

}  // namespace fq::clisim
