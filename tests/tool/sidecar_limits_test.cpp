/*
 * Shell scripts stand in for the tool here, to check what happens when it goes silent, reports
 * without end or writes overlong lines. A test builds a ScriptedTool, sets a limit on its slot,
 * starts the child with ensure() and sends a request, then checks the answer or error, the log and
 * the process. The limit is set before ensure(), as the child is started from the slot's launch
 * settings. The greeting is request 1, so the scripts answer the first request after it as id 2.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "support/log_folder.hpp"
#include "support/tool_launcher.hpp"
#include "support/wait_limit.hpp"
#include "tool/sidecar.hpp"
#include "tool/sidecar_ensure.hpp"
#include "tool/tool_error.hpp"

namespace fq::tool {
namespace {

using fq::testing::last_log_entry;
using fq::testing::process_gone;
using fq::testing::ToolLauncher;
using nlohmann::json;
using namespace std::chrono_literals;

using testing::kWaitLimit;

// A tool of the test's own that greets and then runs the body, behind a slot of its own.
struct ScriptedTool {
  // The body runs once the greeting is answered; `methods` is JSON text pasted into that answer,
  // so it must be a whole array.
  explicit ScriptedTool(const std::string& body, const std::string& methods = R"([{"method":"x"}])")
      : tool(ToolLauncher::script(
            "read hello\n"
            R"(echo '{"id":1,"result":{"protocol":"ferroquill-desktop/1","methods":)" +
            methods + "}}'\n" + body)) {
    fq::testing::test_log_folder();
    slot.launch.tool = tool.path();
  }
  // Each child is gone, and its stop logged in this test's log, before the next test.
  ~ScriptedTool() {
    for (const auto& sidecar : started) {
      sidecar_stop(*sidecar);
      EXPECT_TRUE(sidecar->wait_ended(kWaitLimit));
    }
    // One pid for each launch, so children that were replaced along the way are checked too.
    for (const pid_t pid : tool.starts()) EXPECT_TRUE(process_gone(pid));
  }

  // Keeps each handle, because the slot forgets a child once it is replaced and the destructor
  // must still be able to wait for it.
  std::shared_ptr<Sidecar> ensure() {
    started.push_back(sidecar_ensure(slot, {}, nullptr));
    return started.back();
  }

  // Declared before the slot that points at its path, so it is built first and destroyed last.
  ToolLauncher tool;
  SidecarSlot slot;
  std::vector<std::shared_ptr<Sidecar>> started;
};

// A call that does not throw gives "no error", so a missing failure shows up as a plain text
// mismatch. Exceptions of other types pass through.
std::string error_text(const std::function<void()>& work) {
  try {
    work();
  } catch (const ToolError& error) {
    return error.message();
  }
  return "no error";
}

// A tool that stops making sense is stopped, and the next call gets a fresh one.
TEST(SidecarLimits, ARequestTheToolGoesSilentOnFailsAndTheToolIsReplaced) {
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"half a line", "read request\nprintf '{\"id\":2,\"resu'\nexec sleep 30\n"},
      {"a line that is not JSON", "read request\necho 'id 2: done'\nexec sleep 30\n"},
      {"nothing read", "exec sleep 30\n"},
  };
  for (const auto& c : cases) {
    ScriptedTool tool(c.body);
    tool.slot.launch.answer_limit = 500ms;
    auto sidecar = tool.ensure();
    // Another request open at the time ends with the child.
    auto other = std::async(std::launch::async, [=] {
      // Its own limit of 60 s keeps this request from being the one that times out, so it must
      // fail as a bystander. If the thread starts late, a request to a stopped child fails with
      // the same text.
      return sidecar_request_within(*sidecar, "x", json::object(), std::nullopt, 60s);
    });

    const std::string expected =
        "the ferroquill sidecar did not answer x for 500 ms and was stopped";
    EXPECT_EQ(error_text([&] { sidecar_request(*sidecar, "x", json::object()); }), expected)
        << c.what;
    EXPECT_NE(last_log_entry(expected).find("warn  [host]"), std::string::npos) << c.what;
    EXPECT_FALSE(sidecar->alive());
    // Checked before get(), which would wait without a limit.
    ASSERT_EQ(other.wait_for(kWaitLimit), std::future_status::ready);
    EXPECT_EQ(error_text([&] { other.get(); }), "the ferroquill sidecar stopped") << c.what;
    EXPECT_TRUE(process_gone(tool.tool.starts().at(0))) << c.what;

    // The slot still holds the dead handle here; ensure() must see that and start a second
    // process.
    auto next = tool.ensure();
    EXPECT_NE(next, sidecar);
    EXPECT_TRUE(next->alive());
    EXPECT_EQ(tool.tool.starts().size(), 2u);
  }
}

// A long run that keeps reporting, or a long answer still being written, is no stuck tool,
// however long it takes.
TEST(SidecarLimits, SignsOfWorkKeepARequestWaitingPastTheAnswerLimit) {
  // Twelve rounds with a pause of 0.25 s take at least 3 s, past the 2 s limit, while the silence
  // between two outputs stays far below it.
  const std::string twelve_times = "for i in 1 2 3 4 5 6 7 8 9 10 11 12; do\n";
  const struct {
    const char* what;
    std::string body;
    json answer;
  } cases[] = {
      {"progress lines of its own",
       "read request\n" + twelve_times +
           R"(  echo '{"jsonrpc":"2.0","method":"progress","params":{"requestId":2,"n":1}}')"
           "\n  sleep 0.25\ndone\n"
           R"(echo '{"id":2,"result":"done"}')"
           "\nexec sleep 30\n",
       "done"},
      {"an answer written a part at a time",
       "read request\n"
       R"(printf '{"id":2,"result":"')"
       "\n" +
           twelve_times + "  printf x\n  sleep 0.25\ndone\n" + R"(printf 'done"}\n')" +
           "\nexec sleep 30\n",
       "xxxxxxxxxxxxdone"},
  };
  for (const auto& c : cases) {
    ScriptedTool tool(c.body);
    tool.slot.launch.answer_limit = 2s;
    auto sidecar = tool.ensure();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(sidecar_request(*sidecar, "x", json::object()), c.answer) << c.what;
    // Shows that the request really outlasted the limit; a quick answer would prove nothing.
    EXPECT_GT(std::chrono::steady_clock::now() - started, 2s) << c.what;
    EXPECT_TRUE(sidecar->alive()) << c.what;
  }
}

// Progress alone holds no read for good: past the read limit it fails and the tool is replaced.
// A write is held up to its silence alone: one cut short would leave its outcome unknown.
TEST(SidecarLimits, AReadReportingProgressForeverEndsAtTheReadLimitAndAWriteRunsOn) {
  const std::string progress =
      R"(  echo '{"jsonrpc":"2.0","method":"progress","params":{"requestId":2,"n":1}}')"
      "\n  sleep 0.1\n";
  const std::string endless = "read request\nwhile :; do\n" + progress + "done\n";
  // Twenty rounds of 0.1 s last at least 2 s, four times the read limit of 500 ms set below.
  const std::string two_seconds = "read request\nfor i in $(seq 20); do\n" + progress + "done\n" +
                                  R"(echo '{"id":2,"result":"done"}')" + "\nexec sleep 30\n";
  const struct {
    const char* method;
    std::string body;
    std::string error;  // empty: answered
  } cases[] = {
      {"r", endless,
       "the ferroquill sidecar did not finish the read r within 500 ms and was stopped"},
      {"p", endless,
       "the ferroquill sidecar did not finish the read p within 500 ms and was stopped"},
      {"w", two_seconds, ""},
  };
  for (const auto& c : cases) {
    // The kind given in the greeting decides which limit applies: "portfolio" is held to the read
    // limit just as "read" is, "write" is not.
    ScriptedTool tool(
        c.body,
        R"([{"method":"r","kind":"read"},{"method":"p","kind":"portfolio"},{"method":"w","kind":"write"}])");
    tool.slot.launch.read_limit = 500ms;
    auto sidecar = tool.ensure();
    const auto started = std::chrono::steady_clock::now();
    if (c.error.empty()) {
      EXPECT_EQ(sidecar_request(*sidecar, c.method, json::object()), "done") << c.method;
      EXPECT_GT(std::chrono::steady_clock::now() - started, 2s) << c.method;
      EXPECT_TRUE(sidecar->alive()) << c.method;
      continue;
    }
    // The text speaks of an unfinished read, not of a missing answer, which tells this limit from
    // the one on silence.
    EXPECT_EQ(error_text([&] { sidecar_request(*sidecar, c.method, json::object()); }), c.error);
    EXPECT_NE(last_log_entry(c.error).find("warn  [host]"), std::string::npos) << c.method;
    EXPECT_FALSE(sidecar->alive()) << c.method;
    EXPECT_TRUE(process_gone(tool.tool.starts().at(0))) << c.method;
    EXPECT_NE(tool.ensure(), sidecar) << c.method;
  }
}

// The first answer is 900000 bytes plus a short frame, below 1 MiB (1048576). The second script
// writes zero bytes with no newline, so its line never ends and must be given up part way.
TEST(SidecarLimits, OutputLinesAreReadUpToTheLineLimit) {
  const struct {
    const char* what;
    std::string body;
    std::string error;  // empty: answered
  } cases[] = {
      {"an answer under the limit",
       "read request\nprintf '{\"id\":2,\"result\":\"'\nhead -c 900000 /dev/zero | tr '\\0' "
       "a\necho '\"}'\nexec sleep 30\n",
       ""},
      {"an endless line", "read request\nexec cat /dev/zero\n",
       "the ferroquill sidecar sent an output line over 1 MiB and was stopped"},
  };
  for (const auto& c : cases) {
    ScriptedTool tool(c.body);
    tool.slot.launch.line_limit = 1024 * 1024;
    auto sidecar = tool.ensure();
    // Asked on another thread, so a limit that fails to act shows as a failed wait.
    auto answer = std::async(std::launch::async,
                             [=] { return sidecar_request(*sidecar, "x", json::object()); });
    ASSERT_EQ(answer.wait_for(kWaitLimit), std::future_status::ready) << c.what;
    if (c.error.empty()) {
      EXPECT_EQ(answer.get(), std::string(900000, 'a')) << c.what;
      continue;
    }
    EXPECT_EQ(error_text([&] { answer.get(); }), c.error) << c.what;
    EXPECT_NE(last_log_entry("sidecar stopped (")
                  .find("warn  [host] sidecar stopped (an output line over 1 MiB)"),
              std::string::npos)
        << c.what;
    EXPECT_FALSE(sidecar->alive());
    // Killed, not left writing: its handle, still in the slot, collects it later.
    EXPECT_TRUE(fq::testing::process_ended(tool.tool.starts().at(0))) << c.what;
  }
}

// The script writes its 3000000 bytes of error output before it reads the request, so the answer
// also depends on that output being taken in meanwhile.
TEST(SidecarLimits, AnEndlessErrorLineIsNotedInTheStopLogWithoutItsText) {
  ScriptedTool tool(
      "echo before >&2\nhead -c 3000000 /dev/zero | tr '\\0' z >&2\nprintf '\\nafter\\n' >&2\n"
      "read request\n"
      R"(echo '{"id":2,"result":"ok"}')"
      "\nexec sleep 30\n");
  auto sidecar = tool.ensure();
  EXPECT_EQ(sidecar_request(*sidecar, "x", json::object()), "ok");
  sidecar_stop(*sidecar);
  // The error lines are part of the entry logged at the child's end, so the log is read after that
  // end.
  ASSERT_TRUE(sidecar->wait_ended(kWaitLimit));
  const std::string entry = last_log_entry("sidecar stopped (");
  // One search string pins both the order and that nothing stands between the three lines. A
  // failure prints 400 characters at most, as the entry could hold megabytes.
  EXPECT_NE(entry.find("\n    before\n    (a line over 64 KiB)\n    after"), std::string::npos)
      << entry.substr(0, 400);
}

}  // namespace
}  // namespace fq::tool
