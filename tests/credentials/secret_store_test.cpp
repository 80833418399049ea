#include "credentials/secret_store.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "credentials/libsecret_store.hpp"

namespace fq::credentials {
namespace {

TEST(SecretJson, RoundTripsBothVariantsInTheirMemberOrder) {
  const Secret play = PlaySecret{"{\"client_email\":\"a@b\"}"};
  const Secret apple = AppleSecret{"KEY0000001", "issuer", "-----BEGIN PRIVATE KEY-----\n"};
  EXPECT_EQ(secret_json_text(play),
            R"({"kind":"play","service_account":"{\"client_email\":\"a@b\"}"})");
  EXPECT_EQ(
      secret_json_text(apple),
      R"({"kind":"apple","key_id":"KEY0000001","issuer_id":"issuer","p8":"-----BEGIN PRIVATE KEY-----\n"})");
  EXPECT_EQ(parse_secret_json(secret_json_text(play)), play);
  EXPECT_EQ(parse_secret_json(secret_json_text(apple)), apple);
  EXPECT_EQ(parse_secret_json(R"({"p8":"","issuer_id":"i","kind":"apple","key_id":"k","x":1})"),
            Secret(AppleSecret{"k", "i", ""}));
}

TEST(SecretJson, RefusesEverythingElse) {
  for (const char* text :
       {"", "null", "[]", R"({"kind":"Play","service_account":"x"})", R"({"service_account":"x"})",
        R"({"kind":"play"})", R"({"kind":"play","service_account":5})",
        R"({"kind":"apple","key_id":"k","issuer_id":"i"})",
        R"({"kind":"apple","key_id":"k","issuer_id":null,"p8":""})"}) {
    EXPECT_EQ(parse_secret_json(text), std::nullopt) << text;
  }
}

TEST(MemorySecretStore, ReadsDeletesAndReportsLikeTheSystemStore) {
  MemorySecretStore store;
  const Secret secret = AppleSecret{"KEY0000001", "i", "p"};
  ASSERT_EQ(store.put("0123456789abcdef", secret), std::nullopt);
  ASSERT_TRUE(store.get("0123456789abcdef").ok());
  EXPECT_EQ(store.get("0123456789abcdef").value(), secret);

  EXPECT_EQ(store.get("fedcba9876543210").error(),
            "keychain: No matching entry found in secure storage");
  store.set_text("fedcba9876543210", R"({"kind":"ftp"})");
  EXPECT_EQ(store.get("fedcba9876543210").error(), "keychain: unreadable entry");

  EXPECT_EQ(store.remove("0123456789abcdef"), std::nullopt);
  EXPECT_EQ(store.remove("0123456789abcdef"), std::nullopt);  // already gone
  EXPECT_EQ(store.text("0123456789abcdef"), std::nullopt);
}

// Without a session bus the desktop's store cannot answer; each operation says so.
TEST(LibsecretStore, AnUnreachableServiceIsAKeychainError) {
  ASSERT_EQ(::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/fq-test-bus", 1), 0);
  LibsecretStore store("dev.ferroquill.desktop.test");
  const auto read = store.get("0123456789abcdef");
  ASSERT_FALSE(read.ok());
  EXPECT_TRUE(read.error().starts_with("keychain: ")) << read.error();
  EXPECT_NE(read.error(), "keychain: No matching entry found in secure storage");
  const auto removed = store.remove("0123456789abcdef");
  ASSERT_TRUE(removed);
  EXPECT_TRUE(removed->starts_with("keychain: ")) << *removed;
}

}  // namespace
}  // namespace fq::credentials
