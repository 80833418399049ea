// The stand-in tool's test switches: each makes the real process misbehave in one way.
#include <gtest/gtest.h>

#include "sample_keys.hpp"
#include "support/temp_dir.hpp"
#include "tool_process.hpp"

namespace fq::testing {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

TEST(ToolSwitches, HandshakeFaults) {
  struct Case {
    const char* mode;
    bool has_protocol;
    const char* protocol;
    bool has_methods;
  };
  for (const Case& c : {Case{"wrong-protocol", true, "ferroquill-desktop/0", true},
                        Case{"no-protocol", false, "", true},
                        Case{"no-methods", true, "ferroquill-desktop/1", false}}) {
    ToolProcess tool({{"FERROQUILL_SIM_HELLO", c.mode}});
    const Json result = tool.hello()["result"];
    EXPECT_EQ(result.contains("protocol"), c.has_protocol) << c.mode;
    if (c.has_protocol) {
      EXPECT_EQ(result["protocol"], c.protocol) << c.mode;
    }
    EXPECT_EQ(!result["methods"].empty(), c.has_methods) << c.mode;
  }
}

TEST(ToolSwitches, SilentHandshakeNeverAnswersAndSlowOneAnswersLate) {
  {
    ToolProcess tool({{"FERROQUILL_SIM_HELLO", "silent"}});
    EXPECT_THROW(
        tool.reply(tool.request("session.hello", {{"secret", std::string(64, 'a')}}), 700ms),
        std::runtime_error);
  }
  ToolProcess tool({{"FERROQUILL_SIM_HELLO_DELAY_MS", "400"}});
  const auto started = ToolProcess::Clock::now();
  EXPECT_TRUE(tool.hello().contains("result"));
  EXPECT_GE(ToolProcess::Clock::now() - started, 400ms);
}

TEST(ToolSwitches, CrashEndsTheProcessInTheMiddleOfTheNamedRequest) {
  ToolProcess tool({{"FERROQUILL_SIM_CRASH", "system.tools"}});
  tool.hello();
  EXPECT_EQ(tool.call("system.methods")["ok"], true);
  EXPECT_THROW(tool.reply(tool.request("system.tools")), std::runtime_error);
  EXPECT_EQ(tool.wait_exit(), 70);

  ToolProcess at_start({{"FERROQUILL_SIM_CRASH", "start"}});
  EXPECT_EQ(at_start.wait_exit(), 70);
}

TEST(ToolSwitches, MalformedNoisySplitOutputStillCarriesEveryReply) {
  ToolProcess tool({{"FERROQUILL_SIM_MALFORMED", "1"},
                    {"FERROQUILL_SIM_NOISE", "1"},
                    {"FERROQUILL_SIM_SPLIT", "1"}});
  tool.hello();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tool.call("system.methods")["ok"], true);
  // Noise and broken lines came in between; stray JSON objects with foreign ids too.
  EXPECT_FALSE(tool.skipped.empty());
  bool noise = false;
  for (const auto& line : tool.skipped) noise |= line.starts_with("ferroquill");
  EXPECT_TRUE(noise);
  EXPECT_FALSE(tool.other_replies.empty());
  for (const auto& stray : tool.other_replies) {
    EXPECT_FALSE(stray.contains("id") && stray["id"].is_number_integer() && stray["id"] >= 0 &&
                 stray["id"] < 100)
        << "a stray line that could pass for a reply: " << stray.dump();
  }
}

TEST(ToolSwitches, StderrNoiseWritesTheGivenNumberOfLines) {
  ToolProcess tool({{"FERROQUILL_SIM_STDERR_LINES", "25"}});
  tool.close_stdin();
  EXPECT_EQ(tool.wait_exit(), 0);
  const std::string text = tool.stderr_text();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_NE(text.find("stderr line 25 of 25"), std::string::npos);
}

TEST(ToolSwitches, ReorderAnswersTwoRequestsInFlightLastFirst) {
  ToolProcess tool({{"FERROQUILL_SIM_REORDER", "1"}});
  tool.hello();
  const long first = tool.request("system.methods");
  const long second = tool.request("system.methods");
  const auto one = tool.next_message();
  const auto two = tool.next_message();
  ASSERT_TRUE(one && two);
  EXPECT_EQ((*one)["id"], second);
  EXPECT_EQ((*two)["id"], first);
  // A lone request is not left waiting for a partner.
  EXPECT_EQ(tool.call("system.methods")["ok"], true);
}

TEST(ToolSwitches, SlowRepliesWaitBeforeEveryRequest) {
  ToolProcess tool({{"FERROQUILL_SIM_REPLY_DELAY_MS", "300"}});
  tool.hello();
  const auto started = ToolProcess::Clock::now();
  tool.call("system.methods");
  EXPECT_GE(ToolProcess::Clock::now() - started, 300ms);
}

TEST(ToolSwitches, APortfolioReadHeldAtTheGateAnswersOnceItsFileExistsOrItIsCancelled) {
  const TempDir dir;
  const auto gate = dir / "gate";
  ToolProcess tool({{"FERROQUILL_SIM_PORTFOLIO_GATE", gate.string()},
                    {"FERROQUILL_SIM_PORTFOLIO_SLOW", "/apps/held"}});
  tool.hello();
  const Json held = {{"projects", {"/apps/held"}}};
  const long first = tool.request("portfolio.status", held);
  const long cancelled = tool.request("portfolio.status", held);
  const long other = tool.request("portfolio.status", {{"projects", {"/apps/other"}}});
  EXPECT_TRUE(tool.reply(other).contains("result"));
  tool.notify("$/cancelRequest", {{"id", cancelled}});
  EXPECT_EQ(tool.reply(cancelled)["error"]["code"], -32800);
  EXPECT_TRUE(tool.other_replies.empty()) << "a held read answered before its gate opened";

  write_file(gate, "");
  EXPECT_TRUE(tool.reply(first).contains("result"));
}

TEST(ToolSwitches, PaddingMakesEveryPortfolioAnswerBig) {
  ToolProcess tool({{"FERROQUILL_SIM_PORTFOLIO_PADDING", "5000"}});
  tool.hello();
  const Json padding = tool.reply(
      tool.request("portfolio.status", {{"projects", {"/apps/one"}}}))["result"]["padding"];
  ASSERT_EQ(padding.size(), 5000u);
  EXPECT_EQ(padding.back(), 4999);
}

// A store problem as the tool reports it, a failed run, for one read of one app; and, like the
// failing portfolio read, only while the fault's file exists, so a test can take the fault away.
TEST(ToolSwitches, NamedReadsFailWhileTheFaultFileExists) {
  const TempDir dir;
  const auto fault = dir / "fault";
  write_file(fault, "");
  ToolProcess tool({{"FERROQUILL_SIM_READ_FAIL", "health:star-run"},
                    {"FERROQUILL_SIM_PORTFOLIO_FAIL", "/apps/one"},
                    {"FERROQUILL_SIM_FAIL_WHILE", fault.string()}});
  tool.hello();
  const Json star_run = {{"virtual", star_run_virtual()}};
  const Json one = {{"projects", {"/apps/one"}}};

  const Json failed = tool.call("health", star_run);
  EXPECT_EQ(failed["ok"], false);
  EXPECT_EQ(failed["outcome"], "failed");
  EXPECT_EQ(failed["exitCode"], 2);
  EXPECT_FALSE(failed["error"].get<std::string>().empty());
  EXPECT_EQ(tool.call("apple.testflight_status", star_run)["ok"], true) << "another read failed";
  EXPECT_EQ(tool.reply(tool.request("portfolio.status", one))["error"]["code"], -32011);

  std::filesystem::remove(fault);
  EXPECT_EQ(tool.call("health", star_run)["ok"], true);
  EXPECT_TRUE(tool.reply(tool.request("portfolio.status", one)).contains("result"));
}

TEST(ToolSwitches, UnusableValuesAreReportedAndIgnored) {
  ToolProcess tool({{"FERROQUILL_SIM_HELLO", "sideways"},
                    {"FERROQUILL_SIM_REPLY_DELAY_MS", "soon"},
                    {"FERROQUILL_SIM_PORTFOLIO_SLOW", "/apps/held"},
                    {"FERROQUILL_SIM_READ_FAIL", "health"}});
  EXPECT_EQ(tool.hello()["result"]["protocol"], "ferroquill-desktop/1");
  tool.close_stdin();
  tool.wait_exit();
  const std::string text = tool.stderr_text();
  EXPECT_NE(text.find("FERROQUILL_SIM_HELLO=sideways ignored"), std::string::npos) << text;
  EXPECT_NE(text.find("FERROQUILL_SIM_REPLY_DELAY_MS=soon ignored"), std::string::npos) << text;
  EXPECT_NE(text.find("FERROQUILL_SIM_READ_FAIL=health ignored"), std::string::npos) << text;
  EXPECT_NE(text.find("FERROQUILL_SIM_PORTFOLIO_SLOW=/apps/held ignored: it names the request held "
                      "at FERROQUILL_SIM_PORTFOLIO_GATE, which is not set"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace fq::testing
