#include <gtest/gtest.h>

#include "commands/accounts/account_keys.hpp"
#include "commands/accounts/accounts.hpp"
#include "commands/command_error.hpp"
#include "credentials/credential_entries.hpp"
#include "credentials/profile_account_id.hpp"
#include "registry/virtual_project.hpp"

namespace fq::commands {
namespace {

using namespace commands;

using nlohmann::json;

// The message a check throws, or "" when it passes.
template <class Check>
std::string refusal(Check check) {
  try {
    check();
    return "";
  } catch (const commands::CommandError& error) {
    return error.message();
  }
}

TEST(AccountRules, IdsAreTheStartOfTheSha256OfKindAndProfile) {
  EXPECT_EQ(credentials::account_id_for_profile(state::AccountKind::apple, "demo-app-store"),
            "556884cfda761108");
  EXPECT_EQ(credentials::account_id_for_profile(state::AccountKind::play, "demo-play"),
            "cf920c5618d101f1");
}

TEST(AccountRules, Labels) {
  const std::string kMessage = "name: 1 to 60 characters";
  const struct {
    std::string label;
    std::string checked;  // empty: refused
  } cases[] = {
      {"  Demo Studio \xE3\x80\x80", "Demo Studio"},
      {std::string(60, 'x'), std::string(60, 'x')},
      {"\xC3\xA9" + std::string(59, 'x'), "\xC3\xA9" + std::string(59, 'x')},  // characters count
      {std::string(61, 'x'), ""},
      {" \t ", ""},
      {"", ""},
      {"a\tb", ""},
      {"a\x7F"
       "b",
       ""},
      {"a\xC2\x85"
       "b",
       ""},  // a C1 control inside (at the ends it is white space)
      {"a\xC2\xA0"
       "b",
       "a\xC2\xA0"
       "b"},
  };
  for (const auto& c : cases) {
    if (c.checked.empty()) {
      EXPECT_EQ(refusal([&] { check_account_label(c.label); }), kMessage) << c.label;
    } else {
      EXPECT_EQ(check_account_label(c.label), c.checked) << c.label;
    }
  }
}

TEST(AccountRules, KeyIdsAndIssuerIds) {
  const std::string key_message =
      "key id: 10 letters or digits, as shown in App Store Connect > Users and Access > "
      "Integrations";
  EXPECT_EQ(check_key_id(" DEMOKEY001 "), "DEMOKEY001");
  for (const char* bad : {"demokey001", "DEMOKEY01", "DEMOKEY0011", "DEMO-KEY01", "DEMOKÉY01"}) {
    EXPECT_EQ(refusal([&] { check_key_id(bad); }), key_message) << bad;
  }

  const std::string issuer_message =
      "issuer id: the UUID shown above the keys in App Store Connect";
  EXPECT_EQ(check_issuer_id(" 69A6DE70-8A5E-47E3-E053-5B8C7C11A4D1\n"),
            "69a6de70-8a5e-47e3-e053-5b8c7c11a4d1");
  for (const char* bad :
       {"69a6de70-8a5e-47e3-e0535b8c7c11a4d1", "69a6de70-8a5e-47e3-e053",
        "69a6de70-8a5e-47e3-e053-5b8c7c11a4dg", "69a6de70-8a5e-47e3-e053-5b8c7c11a4d1-",
        "69a6de708-a5e-47e3-e053-5b8c7c11a4d1", "", "----"}) {
    EXPECT_EQ(refusal([&] { check_issuer_id(bad); }), issuer_message) << bad;
  }
}

TEST(AccountRules, KeyFileTexts) {
  const std::string pem = "-----BEGIN PRIVATE KEY-----\nMIGT\n-----END PRIVATE KEY-----";
  EXPECT_EQ(apple_private_key("\r\n" + pem + "\r\n\r\n"), pem + "\n");
  const std::string p8_message = "not an App Store Connect .p8 key (BEGIN PRIVATE KEY missing)";
  for (const char* bad : {"MIGT", "-----BEGIN PRIVATE KEY-----\nMIGT",
                          "-----END PRIVATE KEY-----\n-----BEGIN PRIVATE KEY-----",
                          "-----BEGIN EC PRIVATE KEY-----\nx\n-----END EC PRIVATE KEY-----"}) {
    EXPECT_EQ(refusal([&] { apple_private_key(bad); }), p8_message) << bad;
  }

  EXPECT_EQ(
      play_service_account(
          "{\n  \"type\": \"service_account\",\n  \"private_key\": \"-----BEGIN PRIVATE KEY-----\","
          "\n  \"client_email\": \"a@b\"\n}\n"),
      R"({"client_email":"a@b","private_key":"-----BEGIN PRIVATE KEY-----","type":"service_account"})");
  EXPECT_EQ(refusal([] { play_service_account("{\"client_email\": "); }), "not a JSON file");
  EXPECT_EQ(refusal([] { play_service_account(""); }), "not a JSON file");
  const std::string sa_message =
      "not a Google service account key (client_email / private_key missing)";
  for (const char* bad :
       {"[]", "null", R"({"client_email":"","private_key":"PRIVATE KEY"})",
        R"({"client_email":"a@b","private_key":"RSA"})", R"({"client_email":"a@b"})",
        R"({"client_email":1,"private_key":"PRIVATE KEY"})"}) {
    EXPECT_EQ(refusal([&] { play_service_account(bad); }), sa_message) << bad;
  }
}

TEST(CredentialEntries, HoldTheKeyTextsByTheirToolNames) {
  credentials::CredentialEntries entries;
  credentials::secret_env(credentials::AppleSecret{"KEY0000001", "issuer", ""}, entries);
  EXPECT_EQ(credentials::credentials_to_json(entries),
            (json{{"ASC_ISSUER_ID", "issuer"}, {"ASC_KEY_ID", "KEY0000001"}}));
  credentials::secret_env(credentials::AppleSecret{"KEY0000002", "issuer2", "pem"}, entries);
  credentials::secret_env(credentials::PlaySecret{"{}"}, entries);
  EXPECT_EQ(
      credentials::credentials_to_json(entries).dump(),
      R"({"ASC_ISSUER_ID":"issuer2","ASC_KEY_ID":"KEY0000002","ASC_P8":"pem","PLAY_SERVICE_ACCOUNT":"{}"})");
}

TEST(VirtualProject, DescribesTheStoreSidesTheTargetHas) {
  using registry::StoreTarget;
  const StoreTarget::Ios ios{"0123456789abcdef", "6450001234", "com.demo.run"};
  const StoreTarget::Android android{"fedcba9876543210", "com.demo.run.android"};
  EXPECT_EQ(registry::virtual_project_params({ios, android}).dump(),
            R"({"apple":{"appId":"6450001234","bundleId":"com.demo.run"},"name":"com.demo.run",)"
            R"("play":{"packageName":"com.demo.run.android"}})");
  EXPECT_EQ(registry::virtual_project_params({std::nullopt, android}).dump(),
            R"({"name":"com.demo.run.android","play":{"packageName":"com.demo.run.android"}})");
  EXPECT_EQ(registry::virtual_project_params({ios, std::nullopt}).dump(),
            R"({"apple":{"appId":"6450001234","bundleId":"com.demo.run"},"name":"com.demo.run"})");
}

}  // namespace
}  // namespace fq::commands
