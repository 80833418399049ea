/*
 * Checks how a "store:" argument is turned into a StoreTarget, with at most one app for each
 * store, and which texts are refused with which message. The parser splits the text after the
 * prefix at semicolons and reports the first part it cannot use; the name checks are also tested
 * on their own, at their length limits.
 */
#include "commands/store_target_argument.hpp"

#include <gtest/gtest.h>

#include "commands/command_error.hpp"

namespace fq::commands {
namespace {

using namespace registry;

// An account id in the accepted form: 16 hex digits, with letters in lower case. The same id in
// upper case is refused below.
constexpr const char* kAccount = "0123456789abcdef";

// Returns "parsed" when nothing was thrown, so a text accepted by mistake shows up as a plain
// difference between messages.
std::string parse_error(const std::string& text) {
  try {
    parse_store_target(text);
  } catch (const CommandError& error) {
    return error.message();
  }
  return "parsed";
}

TEST(StoreTarget, ParsesBothStoresInEitherOrder) {
  const std::string ios = std::string("ios:") + kAccount + ":123456789:com.example.game";
  const std::string android = std::string("android:") + kAccount + ":com.example.game_2";
  const StoreTarget expected{StoreTarget::Ios{kAccount, "123456789", "com.example.game"},
                             StoreTarget::Android{kAccount, "com.example.game_2"}};
  EXPECT_EQ(parse_store_target("store:" + ios + ";" + android), expected);
  EXPECT_EQ(parse_store_target("store:" + android + ";" + ios), expected);

  const StoreTarget android_only = parse_store_target("store:" + android);
  // A store the text does not name is left empty, so check it before reading its fields.
  EXPECT_FALSE(android_only.ios);
  EXPECT_EQ(android_only.android->package, "com.example.game_2");
}

TEST(StoreTarget, AnswersTheParserMessages) {
  const std::string ios = std::string("ios:") + kAccount + ":1:a.b";
  // A semicolon at the end leaves an empty last part, which is an error, and so is a second part
  // for the same store. The length limit counts what follows "store:", so 401 bytes are too long.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"apps:x", "store target: store:..."},
      {"store:", "store target: bad part ''"},
      {"store:" + ios + ";", "store target: bad part ''"},
      {"store:" + ios + ";" + ios, "store target: bad part '" + ios + "'"},
      {"store:ios:0123456789ABCDEF:1:a.b", "store target: bad part 'ios:0123456789ABCDEF:1:a.b'"},
      {"store:android:0123456789ABCDEF:a.b",
       "store target: bad part 'android:0123456789ABCDEF:a.b'"},
      {"store:android:" + std::string(kAccount) + ":nodots",
       "store target: bad part 'android:" + std::string(kAccount) + ":nodots'"},
      {"store:ios:" + std::string(kAccount) + ":12a:a.b",
       "store target: bad part 'ios:" + std::string(kAccount) + ":12a:a.b'"},
      {"store:ios:" + std::string(kAccount) + ":1:-a.b",
       "store target: bad part 'ios:" + std::string(kAccount) + ":1:-a.b'"},
      {"store:" + std::string(401, 'x'), "store target: too long"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_error(c.text), c.message) << c.text;
  // 400 bytes after "store:" are still read as parts.
  EXPECT_EQ(parse_error("store:" + std::string(400, 'x')),
            "store target: bad part '" + std::string(400, 'x') + "'");
}

TEST(StoreTarget, NameChecks) {
  EXPECT_TRUE(is_android_package("a.b"));
  EXPECT_TRUE(is_android_package("com.Example_1.x9"));
  for (const char* bad : {"1a.b", "a..b", "a.b.", "a", "a.b-c", ""}) {
    EXPECT_FALSE(is_android_package(bad)) << bad;
  }
  // The limit is 155 characters in all: "a." and 153 letters fit, one more does not.
  EXPECT_TRUE(is_android_package("a." + std::string(153, 'b')));
  EXPECT_FALSE(is_android_package("a." + std::string(154, 'b')));
  EXPECT_TRUE(is_ios_app_id(std::string(20, '9')));
  EXPECT_FALSE(is_ios_app_id(std::string(21, '9')));
  EXPECT_FALSE(is_ios_app_id(""));
  // Unlike a package name, a bundle id may start with a digit and contain a hyphen, but not an
  // underscore. Both need a dot.
  EXPECT_TRUE(is_bundle_id("1x.y-z"));
  EXPECT_FALSE(is_bundle_id("xyz"));
  EXPECT_FALSE(is_bundle_id("a_b.c"));
}

}  // namespace
}  // namespace fq::commands
