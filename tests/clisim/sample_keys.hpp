#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace fq::testing {

// Credentials of the sample store's accounts as the program sends them. The key texts are
// placeholders with a marker, so tests can show that no key text ever leaves the tool.
inline constexpr const char* kKeyMarker = "KEY-MATERIAL-MARKER-7c1f";

inline std::string fake_private_key() {
  return std::string("-----BEGIN PRIVATE KEY-----\n") + kKeyMarker +
         "\n-----END PRIVATE KEY-----\n";
}

inline nlohmann::json apple_credentials(const std::string& key_id = "DEMOKEY001") {
  return {{"ASC_KEY_ID", key_id},
          {"ASC_ISSUER_ID", "69a6de70-8a5e-47e3-e053-5b8c7c11a4d1"},
          {"ASC_P8", fake_private_key()}};
}

inline nlohmann::json play_credentials(
    const std::string& email = "ferroquill-demo@demo-studio-412019.iam.gserviceaccount.com") {
  const nlohmann::json key = {
      {"type", "service_account"}, {"client_email", email}, {"private_key", fake_private_key()}};
  return {{"PLAY_SERVICE_ACCOUNT", key.dump()}};
}

// The game on both stores, as a store-only app.
inline nlohmann::json star_run_virtual() {
  return {{"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
          {"name", "com.demostudio.starrun"},
          {"play", {{"packageName", "com.demostudio.starrun"}}}};
}

}  // namespace fq::testing
