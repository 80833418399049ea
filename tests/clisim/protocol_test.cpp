// The stand-in tool's side of the sidecar protocol, driven through the real executable.
#include <gtest/gtest.h>

#include "tool_process.hpp"

namespace fq::testing {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

TEST(ToolProtocol, HandshakeAnnouncesTheProtocolVersionAndEveryMethod) {
  ToolProcess tool;
  const Json hello = tool.hello();
  ASSERT_TRUE(hello.contains("result")) << hello.dump();
  const Json& result = hello["result"];
  EXPECT_EQ(result["protocol"], "ferroquill-desktop/1");
  EXPECT_TRUE(result["server"]["version"].is_string());

  std::map<std::string, std::string> kinds;
  for (const auto& method : result["methods"]) {
    for (const char* text : {"method", "title", "description", "kind"}) {
      ASSERT_TRUE(method[text].is_string()) << method.dump();
    }
    for (const char* flag : {"network", "destructive", "json"}) {
      ASSERT_TRUE(method[flag].is_boolean()) << method.dump();
    }
    kinds[method["method"]] = method["kind"];
  }
  EXPECT_EQ(kinds["session.hello"], "session");
  EXPECT_EQ(kinds["system.tools"], "system");
  EXPECT_EQ(kinds["portfolio.status"], "portfolio");
  EXPECT_EQ(kinds["account.check"], "account");
  EXPECT_EQ(kinds["apps.list"], "account");
  EXPECT_EQ(kinds["project.inspect"], "read");
  EXPECT_EQ(kinds["project.init"], "write");
  EXPECT_EQ(kinds["import.fastlane"], "write");
  EXPECT_EQ(kinds["listing.set"], "write");
  EXPECT_EQ(kinds["owner.play_rollout"], "owner");
  EXPECT_EQ(kinds["apple.status"], "read");

  tool.close_stdin();
  EXPECT_EQ(tool.wait_exit(), 0);
}

TEST(ToolProtocol, RequestsAreRefusedUntilTheHandshakeAndTheHandshakeOnlyOnce) {
  ToolProcess tool;
  const Json early = tool.reply(tool.request("system.tools"));
  EXPECT_EQ(early["error"]["code"], -32002);

  const Json bad_key = tool.reply(tool.request(
      "session.hello", {{"client", {{"name", "x"}}}, {"secret", std::string(64, 'G')}}));
  EXPECT_EQ(bad_key["error"]["code"], -32602);

  ASSERT_TRUE(tool.hello().contains("result"));
  const Json again = tool.hello();
  EXPECT_EQ(again["error"]["message"], "session.hello was already answered");
}

TEST(ToolProtocol, MalformedAndUnknownRequestsGetTheirErrors) {
  ToolProcess tool;
  tool.hello();
  struct Case {
    std::string line;
    Json id;
    int code;
  };
  const std::vector<Case> cases = {
      {"this is not json", nullptr, -32700},
      {R"({"jsonrpc":"2.0","id":1.5,"method":"system.tools"})", nullptr, -32600},
      {R"({"jsonrpc":"2.0","id":7})", nullptr, -32600},
      {R"({"jsonrpc":"2.0","id":8,"method":"no.such_method","params":{}})", 8, -32601},
      {R"({"jsonrpc":"2.0","id":9,"method":"system.tools","params":[1]})", 9, -32602},
      {R"({"jsonrpc":"2.0","id":10,"method":"apple.status","params":{"project":5}})", 10, -32602},
      {R"({"jsonrpc":"2.0","id":11,"method":"listing.set","params":{"args":[],"project":"/"}})", 11,
       -32602},
  };
  for (const auto& c : cases) {
    tool.send_text(c.line);
    const auto reply = tool.next_message();
    ASSERT_TRUE(reply) << c.line;
    EXPECT_EQ((*reply)["id"], c.id) << c.line;
    EXPECT_EQ((*reply)["error"]["code"], c.code) << c.line << " -> " << reply->dump();
  }
  const Json unknown = tool.reply(tool.request("no.such_method"));
  EXPECT_EQ(unknown["error"]["message"], "unknown method: no.such_method");
}

TEST(ToolProtocol, ProgressLinesCarryTheRequestIdAndTimeStampedTags) {
  ToolProcess tool;
  tool.hello();
  const long id =
      tool.request("apple.testflight_status",
                   {{"virtual",
                     {{"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
                      {"name", "com.demostudio.starrun"}}}});
  const Json result = tool.result(id);
  EXPECT_EQ(result["ok"], true);
  EXPECT_EQ(result["outcome"], "ok");
  EXPECT_EQ(result["exitCode"], 0);
  EXPECT_EQ(result["command"], "ferroquill apple testflight-status");
  EXPECT_EQ(result["quota"]["store"], "apple");
  ASSERT_FALSE(tool.progress.empty());
  for (const auto& params : tool.progress) {
    EXPECT_EQ(params["requestId"], id);
    const std::string line = params["line"];
    // "HH:MM:SS [tag] text", the form the pages strip.
    EXPECT_EQ(line[2], ':');
    EXPECT_EQ(line.substr(8, 2), " [");
  }
  EXPECT_NE(result["output"].get<std::string>().find("[apple]"), std::string::npos);
}

TEST(ToolProtocol, SlowRequestsDoNotHoldUpFastOnesAndCancelEndsThemWithAReply) {
  // A step of an hour: a reply of the slow request within the test's wait is the cancel's doing.
  ToolProcess tool({{"FERROQUILL_SIM_STEP_MS", "3600000"}});
  tool.hello();
  const Json virtual_app = {
      {"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
      {"name", "com.demostudio.starrun"}};
  const long slow = tool.request("apple.testflight_status", {{"virtual", virtual_app}});
  const long fast = tool.request("system.methods");
  EXPECT_EQ(tool.result(fast)["ok"], true);
  EXPECT_TRUE(tool.other_replies.empty()) << "the slow request answered first";

  tool.notify("$/cancelRequest", {{"id", slow}});
  const Json cancelled = tool.reply(slow);
  EXPECT_EQ(cancelled["error"]["code"], -32800);
  EXPECT_EQ(cancelled["error"]["message"], "request cancelled");

  // A cancel for an id that is no longer open changes nothing.
  tool.notify("$/cancelRequest", {{"id", slow}});
  EXPECT_EQ(tool.call("system.methods")["ok"], true);
}

TEST(ToolProtocol, EndOfInputAnswersWhatWasAskedAndExits) {
  ToolProcess tool({{"FERROQUILL_SIM_REPLY_DELAY_MS", "200"}});
  tool.hello();
  const long id = tool.request("system.methods");
  tool.close_stdin();
  EXPECT_EQ(tool.result(id)["ok"], true);
  EXPECT_EQ(tool.wait_exit(), 0);
}

}  // namespace
}  // namespace fq::testing
