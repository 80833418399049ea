#include "selftest/self_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system_info.hpp"
#include "support/tool_launcher.hpp"

namespace {

using fq::selftest::run_self_test;
using fq::testing::ToolLauncher;
using namespace std::chrono_literals;

struct SelfTestRun {
  int code;
  std::string out;
  std::string err;
};

// Long enough for a sanitizer build of the tool to start on a busy machine: an answer or the
// tool's end stops the wait long before it.
constexpr std::chrono::milliseconds kAnswerLimit = 60s;

// Both streams are kept apart, so a test can also prove that the other one stayed empty.
SelfTestRun self_test(const std::filesystem::path& tool,
                      std::chrono::milliseconds limit = kAnswerLimit) {
  std::ostringstream out, err;
  const int code = run_self_test({tool, limit}, out, err);
  return {code, out.str(), err.str()};
}

TEST(SelfTest, ReportsTheGreetingOnOneLine) {
  const ToolLauncher tool;
  const SelfTestRun run = self_test(tool.path());
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Together these two checks prove a single line: the text ends in a newline, and the first
  // newline found is that last character.
  ASSERT_TRUE(run.out.ends_with("}\n"));
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);

  const nlohmann::ordered_json report = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> members;
  // ordered_json keeps the members as they stand in the text. The plain json type would sort them
  // by name and so hide a report written in another order.
  for (const auto& member : report.items()) members.push_back(member.key());
  EXPECT_EQ(members, (std::vector<std::string>{"app", "arch", "methods", "ms", "ok", "os",
                                               "protocol", "sidecar"}));
  EXPECT_EQ(report["app"], FQ_VERSION);
  EXPECT_EQ(report["arch"], fq::platform::machine_architecture());
  EXPECT_GT(report["methods"].get<int>(), 100);
  EXPECT_TRUE(report["ms"].is_number_unsigned());
  EXPECT_EQ(report["ok"], true);
  EXPECT_EQ(report["os"], "linux");
  EXPECT_EQ(report["protocol"], "ferroquill-desktop/1");
  EXPECT_TRUE(report["sidecar"].is_string());
  // The tool is killed after its answer.
  EXPECT_TRUE(fq::testing::process_gone(tool.starts().at(0)));
}

TEST(SelfTest, EveryFailureIsOneReasonOnStandardError) {
  struct Case {
    ToolLauncher::Switches switches;
    std::chrono::milliseconds limit;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {{{"FERROQUILL_SIM_HELLO", "wrong-protocol"}},
       kAnswerLimit,
       "unsupported sidecar protocol 'ferroquill-desktop/0'"},
      {{{"FERROQUILL_SIM_HELLO", "no-protocol"}}, kAnswerLimit, "unsupported sidecar protocol ''"},
      {{{"FERROQUILL_SIM_HELLO", "no-methods"}}, kAnswerLimit, "the sidecar announced no methods"},
      {{{"FERROQUILL_SIM_HELLO", "silent"}}, 1s, "no answer to session.hello within 1 s"},
      // The end of the output ends the wait at once, long before the limit.
      {{{"FERROQUILL_SIM_CRASH", "start"}}, kAnswerLimit, "no answer to session.hello within 60 s"},
      // Progress and noise before the answer are passed over.
      {{{"FERROQUILL_SIM_NOISE", "1"},
        {"FERROQUILL_SIM_MALFORMED", "1"},
        {"FERROQUILL_SIM_HELLO", "no-methods"}},
       kAnswerLimit,
       "the sidecar announced no methods"},
  };
  for (const Case& c : cases) {
    const ToolLauncher tool(c.switches);
    // Taken once the launcher is ready, so only the run itself is timed. The silent case has a
    // limit of 1 s but may take up to 10 s, which leaves room for a slow machine; cases with the
    // 60 s limit must end before it.
    const auto started = std::chrono::steady_clock::now();
    const SelfTestRun run = self_test(tool.path(), c.limit);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "self-test failed: " + c.reason + "\n");
    // An answer or the tool's end stops the wait before its limit; only silence waits it out.
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::max<std::chrono::milliseconds>(c.limit, 10s))
        << c.reason;
    EXPECT_TRUE(fq::testing::process_gone(tool.starts().at(0))) << c.reason;
  }
}

TEST(SelfTest, AMissingToolIsNamed) {
  fq::testing::TempDir dir;
  // The folder is empty, so there is nothing to start. The reason gives only the file name, not
  // the folder.
  const SelfTestRun run = self_test(dir / "ferroquill");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "self-test failed: no sidecar next to the executable (ferroquill)\n");
}

TEST(SelfTest, AnErrorAnswerIsShownWhole) {
  // The script answers twice. The first answer has the text "1" as its id and must be passed over;
  // the second has the number 1 and counts. Were the two ids taken as equal, the run would not
  // fail with this error.
  const ToolLauncher tool = ToolLauncher::script(
      "read hello\n"
      R"(echo '{"id":"1","result":{}}')"
      "\n"
      R"(echo '{"id":1,"error":{"code":-32602,"message":"bad hello secret"}}')"
      "\n");
  const SelfTestRun run = self_test(tool.path());
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(
      run.err,
      R"(self-test failed: session.hello failed: {"code":-32602,"message":"bad hello secret"})"
      "\n");
}

}  // namespace
