/*
 * Checks the parsing of store app keys, written as platform, account id and app id with colons
 * between. The parser returns a variant: a StoreAppKey for a good text, or a string holding the
 * message for a refused one.
 */
#include "registry/store_app_key.hpp"

#include <gtest/gtest.h>

namespace fq::registry {
namespace {

constexpr const char* kAccount = "0123456789abcdef";

TEST(StoreAppKey, ParsesBothPlatforms) {
  // std::get throws if the variant holds the message instead, which fails the test.
  EXPECT_EQ(std::get<StoreAppKey>(parse_store_app_key("ios:0123456789abcdef:1234567890")),
            (StoreAppKey{StorePlatform::ios, kAccount, "1234567890"}));
  // Twenty digits still pass, while the table below refuses twenty-one.
  EXPECT_EQ(std::get<StoreAppKey>(parse_store_app_key("ios:0123456789abcdef:12345678901234567890")),
            (StoreAppKey{StorePlatform::ios, kAccount, "12345678901234567890"}));
  EXPECT_EQ(std::get<StoreAppKey>(parse_store_app_key("android:0123456789abcdef:com.example.app")),
            (StoreAppKey{StorePlatform::android, kAccount, "com.example.app"}));
}

// An account id is exactly 16 lowercase hex digits: 15, 17, a capital or a "g" are refused.
TEST(StoreAppKey, RefusesEveryWrongShapeWithItsMessage) {
  const std::string bad_account = ": bad account id";
  const std::string usage = ": ios:<account>:<app id> or android:<account>:<package>";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", bad_account},
      {"ios", bad_account},
      {"ios:0123456789ABCDEF:1234", bad_account},
      // The account is tested first, so a wrong platform still gets the account's message.
      {"mac:0123456789ABCDEF:1234", bad_account},
      {"ios:0123456789abcde:1234", bad_account},
      {"ios:0123456789abcdef0:1234", bad_account},
      {"ios:0123456789abcdeg:1234", bad_account},
      {"ios:0123456789abcdef", usage},
      {"ios:0123456789abcdef:", usage},
      {"ios:0123456789abcdef:123456789012345678901", usage},
      {"ios:0123456789abcdef:12a4", usage},
      {"ios:0123456789abcdef:com.example.app", usage},
      {"android:0123456789abcdef:1234567890", usage},
      {"android:0123456789abcdef:com.example:app", usage},
      {"android:0123456789abcdef:comexample", usage},
      {"Android:0123456789abcdef:com.example.app", usage},
      {"mac:0123456789abcdef:1234", usage},
      {"ios:0123456789abcdef:1234:5678", usage},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_store_app_key(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    // The message repeats the text as given, so "ios" yields "store app key ios: bad account id".
    EXPECT_EQ(std::get<std::string>(parsed), "store app key " + c.text + c.problem);
  }
}

}  // namespace
}  // namespace fq::registry
