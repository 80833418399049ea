#include "config/app_config.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/content_policy.hpp"

namespace fq::config {
namespace {

std::string base64_decode(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()),
                                   static_cast<int>(text.size()));
  if (size < 0) return {};
  // EVP_DecodeBlock counts the padding as bytes.
  const auto padding = text.size() - text.find_last_not_of('=') - 1;
  bytes.resize(static_cast<std::size_t>(size) - padding);
  return bytes;
}

// The updater's key is a minisign public key file in Base64: a comment line naming the key id,
// and the key line "Ed" + key id (8 bytes, little-endian) + Ed25519 public key (32 bytes).
TEST(AppConfig, UpdaterKeyIsAMinisignPublicKeyFile) {
  const std::string_view pubkey = app_config().updater_pubkey;
  EXPECT_EQ(pubkey.size(), 152u);
  std::istringstream file(base64_decode(pubkey));
  std::string comment;
  std::string key_line;
  ASSERT_TRUE(std::getline(file, comment));
  ASSERT_TRUE(std::getline(file, key_line));
  const std::string prefix = "untrusted comment: minisign public key ";
  ASSERT_TRUE(comment.starts_with(prefix)) << comment;
  const std::string key = base64_decode(key_line);
  ASSERT_EQ(key.size(), 42u);
  EXPECT_EQ(key.substr(0, 2), "Ed");
  std::uint64_t key_id = 0;
  for (int i = 9; i >= 2; --i) key_id = (key_id << 8) | static_cast<unsigned char>(key[i]);
  char id_text[17];
  std::snprintf(id_text, sizeof id_text, "%016llX", static_cast<unsigned long long>(key_id));
  EXPECT_EQ(comment.substr(prefix.size()), id_text);
}

// The development server lives in two places, the program's configuration and the front end's
// tooling; a port changed on one side only would leave a development build showing an error page
// or refused by the development policy.
TEST(AppConfig, DevelopmentServerIsTheOneTheDevelopmentPolicyConnectsTo) {
  std::string url(app_config().development_url);
  ASSERT_TRUE(url.starts_with("http://") && url.ends_with("/")) << url;
  const std::string authority = url.substr(7, url.size() - 8);
  std::ifstream file(std::filesystem::path(FQ_FRONTEND_DIST) / "csp.json");
  ASSERT_TRUE(file) << "build the front end first";
  const auto connect = read_policy_file(nlohmann::json::parse(file)).development.at("connect-src");
  for (const std::string& source : {"http://" + authority, "ws://" + authority}) {
    EXPECT_NE(std::find(connect.begin(), connect.end(), source), connect.end()) << source;
  }
}

}  // namespace
}  // namespace fq::config
