#include "platform/page_message.hpp"

#include <gtest/gtest.h>

namespace fq::platform {
namespace {

using nlohmann::json;

TEST(PageMessage, ReadsCallsAndRefusesEverythingElse) {
  const auto call = read_page_message(R"({"command":"app_info","args":{"a":[1,{"b":null}]}})");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->command, "app_info");
  EXPECT_EQ(call->args, json::parse(R"({"a":[1,{"b":null}]})"));

  EXPECT_EQ(read_page_message(R"({"command":"app_info"})")->args, json::object());
  // Whatever the page sent as arguments reaches the argument reader as it is.
  EXPECT_EQ(read_page_message(R"({"command":"x","args":null})")->args, nullptr);
  EXPECT_EQ(read_page_message(R"({"command":"x","args":"text"})")->args, "text");

  for (const char* text :
       {"", "null", "[]", "\"app_info\"", "{}", R"({"command":3})", R"({"command":null,"args":{}})",
        R"({"command":"x")", "{\"command\":\"\xff\"}"}) {
    EXPECT_EQ(read_page_message(text), std::nullopt) << text;
  }
}

TEST(PageMessage, AMemberNamedTwiceInsideTheArgumentsIsNoObject) {
  // Record readers refuse what is not an object, so neither of the two values is taken.
  const auto call = read_page_message(
      R"({"command":"settings_set","args":{"settings":{"channel":"a","channel":"b"}}})");
  ASSERT_TRUE(call);
  EXPECT_FALSE(call->args.at("settings").is_object());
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
