#include "platform/page_message.hpp"

#include <gtest/gtest.h>

namespace fq::platform {
namespace {

using nlohmann::json;

// The address is all the host keeps of a call while it works on it: what it cannot read exactly
// gets no answer routed anywhere.
TEST(PageMessage, CallAddressIsReadExactlyOrNotAtAll) {
  const std::string load = "0123456789abcdef0123456789abcdef";
  const std::string message = load + " 42 {\"command\":\"x\"}";
  const auto addressed = split_call_address(message);
  ASSERT_TRUE(addressed.has_value());
  EXPECT_EQ(addressed->address.load, load);
  EXPECT_EQ(addressed->address.id, 42u);
  EXPECT_EQ(addressed->body, "{\"command\":\"x\"}");
  EXPECT_EQ(split_call_address(load + " 9007199254740991 ")->address.id, 9007199254740991u);
  const std::string empty_body = load + " 7 ";
  EXPECT_EQ(split_call_address(empty_body)->body, "");

  for (const std::string& text :
       {std::string(), std::string("{\"command\":\"x\"}"), load, load + " 1",
        load.substr(1) + " 1 {}", load + "0 1 {}",
        std::string("0123456789ABCDEF0123456789abcdef 1 {}"), load + "  1 {}", load + " 0 {}",
        load + " 01 {}", load + " -1 {}", load + " +1 {}", load + " 1x {}",
        load + " 9007199254740992 {}", load + " 18446744073709551616 {}"}) {
    EXPECT_FALSE(split_call_address(text).has_value()) << text;
  }
}

TEST(PageMessage, ReadsCallsAndRefusesEverythingElse) {
  const auto call = read_page_message(R"({"command":"app_info","args":{"a":[1,{"b":null}]}})");
  ASSERT_TRUE(call.ok());
  EXPECT_EQ(call.value().command, "app_info");
  EXPECT_EQ(call.value().args, json::parse(R"({"a":[1,{"b":null}]})"));

  EXPECT_EQ(read_page_message(R"({"command":"app_info"})").value().args, json::object());
  // Whatever the page sent as arguments reaches the argument reader as it is.
  EXPECT_EQ(read_page_message(R"({"command":"x","args":null})").value().args, nullptr);
  EXPECT_EQ(read_page_message(R"({"command":"x","args":"text"})").value().args, "text");

  for (const char* text :
       {"", "null", "[]", "\"app_info\"", "{}", R"({"command":3})", R"({"command":null,"args":{}})",
        R"({"command":"x")", "{\"command\":\"\xff\"}"}) {
    EXPECT_EQ(read_page_message(text).error(), "invalid page call") << text;
  }
}

TEST(PageMessage, HalfAnEmojiNamesItsMember) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"command":"studio_save","args":{"studio":{"name":"Star \ud83c"}}})",
       "`name`: the text is not valid Unicode"},
      {R"({"command":"x","args":{"label":"\udf1f end"}})",
       "`label`: the text is not valid Unicode"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_page_message(c.text).error(), c.error) << c.text;
  EXPECT_EQ(read_page_message(R"({"command":"x","args":{"label":"\ud83c\udf1f"}})").value().args,
            json({{"label", "\xF0\x9F\x8C\x9F"}}));
}

// A page's numbers are doubles: an integer past 2^53 has lost its value before it was sent, and
// one past 64 bits must never be clamped into a different, valid-looking number.
TEST(PageMessage, IntegersOutsideTheSafeRangeAreRefusedNotClamped) {
  const struct {
    const char* value;
    bool read;
  } cases[] = {
      {"9007199254740991", true},       {"-9007199254740991", true},
      {"9007199254740992", false},      {"-9007199254740992", false},
      {"18446744073709551615", false},  {"18446744073709551616", false},
      {"-99999999999999999999", false}, {"1e300", true},
  };
  for (const auto& c : cases) {
    const auto call = read_page_message(std::string(R"({"command":"sidecar_call","args":{"n":)") +
                                        c.value + "}}");
    EXPECT_EQ(call.ok(), c.read) << c.value;
    if (!c.read) {
      EXPECT_EQ(call.error(), "`n`: the integer is outside the JSON-safe range");
    }
  }
}

// Arguments nested this deep would take the stack of every recursive copy that follows.
TEST(PageMessage, ArgumentsNestedTooDeepAreRefusedBeforeAnythingCopiesThem) {
  const struct {
    std::size_t depth;
    bool read;
  } cases[] = {{127, true}, {128, false}, {4000, false}, {10000, false}, {100000, false}};
  for (const auto& c : cases) {
    // The message object itself is one level, so the arguments may hold 127 more.
    const std::string text = R"({"command":"cache_get","args":)" + std::string(c.depth, '[') +
                             std::string(c.depth, ']') + "}";
    const auto call = read_page_message(text);
    EXPECT_EQ(call.ok(), c.read) << c.depth;
    if (!c.read) {
      EXPECT_EQ(call.error(), "page call nested too deep") << c.depth;
    }
  }
}

TEST(PageMessage, AMemberNamedTwiceInsideTheArgumentsIsNoObject) {
  // Record readers refuse what is not an object, so neither of the two values is taken.
  const auto call = read_page_message(
      R"({"command":"settings_set","args":{"settings":{"channel":"a","channel":"b"}}})");
  ASSERT_TRUE(call.ok());
  EXPECT_FALSE(call.value().args.at("settings").is_object());
}

TEST(PageMessage, RepliesKeepTheValueAsItIs) {
  nlohmann::ordered_json record;
  record["version"] = "0.8.77";
  record["identifier"] = "dev.ferroquill.desktop";
  record["debug"] = false;
  EXPECT_EQ(
      page_reply_text({true, record}),
      R"({"ok":true,"value":{"version":"0.8.77","identifier":"dev.ferroquill.desktop","debug":false}})");
  EXPECT_EQ(page_reply_text({false, "Command x not allowed by ACL"}),
            R"({"ok":false,"value":"Command x not allowed by ACL"})");
  EXPECT_EQ(page_reply_text({true, nullptr}), R"({"ok":true,"value":null})");
  // Text that is not UTF-8 must not end the program on its way to the page.
  EXPECT_EQ(page_reply_text({false, std::string("bad \xff byte")}),
            "{\"ok\":false,\"value\":\"bad \xef\xbf\xbd byte\"}");
}

}  // namespace
}  // namespace fq::platform
