/*
 * Takes the sidecar through its life inside a headless app: greeting, requests, progress,
 * cancelling, stopping, crashing and being replaced. Most tests build a SidecarApp, whose switches
 * or script decide how the tool behaves, call ensure() to start the child through the app's slot,
 * and send requests from the test thread or a worker. Results are read from the returned values or
 * ToolErrors, from the events the shell recorded and from the log. The log entry for a child's end
 * is written by its reader, so tests call wait_ended() before they look for it.
 */
#include "tool/sidecar.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "commands/command_error.hpp"
#include "support/headless_app.hpp"
#include "support/log_folder.hpp"
#include "support/tool_launcher.hpp"
#include "support/wait_limit.hpp"
#include "tool/sidecar_ensure.hpp"
#include "tool/sidecar_take.hpp"
#include "tool/tool_line.hpp"
#include "util/random.hpp"

namespace fq::tool {
namespace {

using fq::testing::last_log_entry;
using fq::testing::process_gone;
using fq::testing::ToolLauncher;
using nlohmann::json;
using namespace std::chrono_literals;

using testing::kWaitLimit;
// A tool step no test waits for: requests that report progress stay open until ended.
constexpr char kEndlessStepMs[] = "600000";

// Parameters shared by the requests about an app; a test that needs more adds them to a copy.
const json kStarRun = {
    {"virtual",
     {{"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
      {"name", "com.demostudio.starrun"}}}};

// The headless program with the tool behind a launcher.
struct SidecarApp {
  explicit SidecarApp(ToolLauncher::Switches switches = {}) : tool(std::move(switches)) {
    use_tool();
  }
  // A tool of the test's own, written as a script body.
  struct Script {
    // A type of its own, so that a script body and a set of switches pick different constructors.
    std::string body;
  };
  explicit SidecarApp(const Script& script) : tool(ToolLauncher::script(script.body)) {
    use_tool();
  }
  // Both constructors end here, so the slot knows the tool's path before a test can call ensure().
  void use_tool() {
    fq::testing::test_log_folder();
    app.state.sidecar_slot.launch.tool = tool.path();
  }
  ~SidecarApp() {
    // No child outlives the test, and each reader has logged its child's end (it lets go of the
    // child, which collects it, only after that) before the process may end.
    if (auto sidecar = *app.state.sidecar_slot.lock()) sidecar_stop(*sidecar);
    // The handle copied from the slot lives only as long as the if above, so this function holds
    // none while it waits. The pids cover every launch, including children replaced during the
    // test.
    for (const pid_t pid : tool.starts()) EXPECT_TRUE(process_gone(pid));
  }

  std::shared_ptr<Sidecar> ensure() {
    return sidecar_ensure(app.state.sidecar_slot, app.state.data_dir, app.state.shell);
  }

  // Runs the request on a worker, as a command would.
  std::future<json> request_async(std::shared_ptr<Sidecar> sidecar, std::string method,
                                  json params = json::object(),
                                  std::optional<std::string> job = std::nullopt) {
    // Captured by value: the arguments are gone when this function returns, while the worker may
    // still be using them, and the copied handle keeps the sidecar alive until the request ends.
    return app.state.runtime.spawn_task(
        [=] { return sidecar_request(*sidecar, method, params, job); });
  }

  // Returns copies, in the order the shell lists them, so a test can keep a snapshot while more
  // events arrive.
  std::vector<fq::platform::headless::SentEvent> events_named(std::string_view name) const {
    std::vector<fq::platform::headless::SentEvent> found;
    for (auto& event : app.shell->events()) {
      if (event.event == name) found.push_back(event);
    }
    return found;
  }
  std::vector<fq::platform::headless::SentEvent> progress_events() const {
    return events_named("sidecar-progress");
  }

  // A request's first progress line shows it is open.
  bool wait_for_progress_events(std::size_t count) const {
    // Polls every 5 ms up to the wait limit and reports a timeout as false, so the caller can
    // assert on it. More events than asked for also count as success.
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (progress_events().size() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  // Declared before the app, so it is destroyed after it and the launcher outlasts the slot that
  // names its path.
  ToolLauncher tool;
  fq::testing::HeadlessApp app;
};

// If nothing is thrown, the test is marked as failed but runs on with an empty error, so the
// caller's own comparisons fail too instead of the test breaking off.
ToolError error_of(const std::function<void()>& work) {
  try {
    work();
  } catch (const ToolError& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  return ToolError("");
}

// Takes the future's result, so it can be used once per future; get() throws the error the worker
// stored.
template <class T>
ToolError error_of(std::future<T>& answer) {
  return error_of([&] { answer.get(); });
}

TEST(Sidecar, ConcurrentFirstCallersShareOneGreetedChild) {
  // The greeting takes 300 ms, which gives the other callers time to arrive while the first start
  // is still under way.
  SidecarApp sidecar_app(ToolLauncher::Switches{{"FERROQUILL_SIM_HELLO_DELAY_MS", "300"}});
  std::vector<std::future<std::shared_ptr<Sidecar>>> callers;
  for (int i = 0; i < 8; ++i) {
    callers.push_back(
        sidecar_app.app.state.runtime.spawn_task([&] { return sidecar_app.ensure(); }));
  }
  // Plain pointers are enough for comparing, and they stay valid because the slot keeps its
  // handle.
  std::set<Sidecar*> handles;
  for (auto& caller : callers) handles.insert(caller.get().get());

  ASSERT_EQ(handles.size(), 1u);
  // Counted as well as compared: a second child that was started and then dropped would not show
  // among the handles.
  EXPECT_EQ(sidecar_app.tool.starts().size(), 1u);
  const Sidecar& sidecar = **handles.begin();
  EXPECT_TRUE(sidecar.alive());
  EXPECT_EQ(sidecar.protocol(), "ferroquill-desktop/1");
  EXPECT_FALSE(sidecar.version().empty());
  ASSERT_GT(sidecar.methods().size(), 100u);
  EXPECT_EQ(sidecar.methods().front().method, "session.hello");
  EXPECT_EQ(sidecar.methods().front().kind, "session");
  EXPECT_EQ(*sidecar_app.app.state.sidecar_slot.lock(), sidecar_app.ensure());
  EXPECT_NE(
      last_log_entry("sidecar started: ferroquill " + sidecar.version() + " (ferroquill-desktop/1)")
          .find("info  [host]"),
      std::string::npos);
}

TEST(Sidecar, RepliesCompleteTheirOwnRequestsInAnyOrderThroughNoise) {
  // The first run has replies come in another order; the second mixes broken lines, noise and
  // split output into the stream.
  for (const ToolLauncher::Switches& switches :
       std::vector<ToolLauncher::Switches>{{{"FERROQUILL_SIM_REORDER", "1"}},
                                           {{"FERROQUILL_SIM_MALFORMED", "1"},
                                            {"FERROQUILL_SIM_NOISE", "1"},
                                            {"FERROQUILL_SIM_SPLIT", "1"}}}) {
    SidecarApp sidecar_app(switches);
    auto sidecar = sidecar_app.ensure();
    std::vector<std::future<json>> tools, methods;
    // The two methods alternate, and their answers have different keys, so a reply handed to the
    // wrong request fails the checks below.
    for (int i = 0; i < 3; ++i) {
      tools.push_back(sidecar_app.request_async(sidecar, "system.tools"));
      methods.push_back(sidecar_app.request_async(sidecar, "system.methods"));
    }
    for (auto& answer : tools) EXPECT_TRUE(answer.get().contains("tools"));
    for (auto& answer : methods) EXPECT_TRUE(answer.get().contains("methods"));
    EXPECT_TRUE(sidecar->alive());
  }
}

TEST(Sidecar, ToolErrorsKeepTheirCodeMessageAndData) {
  SidecarApp sidecar_app;
  auto sidecar = sidecar_app.ensure();

  const ToolError unknown = error_of([&] { sidecar_request(*sidecar, "no.such_method", {}); });
  EXPECT_EQ(unknown.code(), -32601);
  EXPECT_EQ(unknown.message(), "unknown method: no.such_method");
  EXPECT_TRUE(unknown.data().is_null());

  // A complete request for a real change, with nothing but the token wrong, so the refusal comes
  // from the token check and carries data of its own.
  json params = kStarRun;
  params["args"] = {{"locale", "en-US"}, {"field", "name"}, {"value", "Star Run"}};
  params["dryRun"] = false;
  params["confirmToken"] = "not-a-token";
  const ToolError refused = error_of([&] { sidecar_request(*sidecar, "listing.set", params); });
  EXPECT_EQ(refused.code(), -32010);
  EXPECT_EQ(refused.message(), "confirm token malformed");
  EXPECT_TRUE(refused.data().is_object() && refused.data().contains("reason"))
      << refused.data().dump();
}

TEST(Sidecar, ProgressGoesToTheMainWindowWithTheRequestsJob) {
  SidecarApp sidecar_app;
  auto sidecar = sidecar_app.ensure();
  const json with_job = sidecar_request(*sidecar, "apple.testflight_status", kStarRun, "read-7");
  // The count taken between the two requests splits the list: events before this index belong to
  // the first request, the rest to the second. It relies on a request's progress being delivered
  // before its answer.
  const std::size_t with_job_events = sidecar_app.progress_events().size();
  sidecar_request(*sidecar, "apple.testflight_status", kStarRun);
  const auto events = sidecar_app.progress_events();

  ASSERT_GT(with_job_events, 0u);
  ASSERT_GT(events.size(), with_job_events);
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].target, "main");
    const auto& payload = events[i].payload;
    EXPECT_TRUE(payload["params"]["requestId"].is_number_unsigned());
    // A plain nlohmann::json sorts its keys and would put "job" before "params", so this checks
    // that the payload keeps the order it was written in.
    EXPECT_EQ(payload.begin().key(), "params");
    if (i < with_job_events) {
      ASSERT_EQ(payload.size(), 2u) << payload.dump();
      EXPECT_EQ(std::next(payload.begin()).key(), "job");
      EXPECT_EQ(payload["job"], "read-7");
    } else {
      EXPECT_EQ(payload.size(), 1u) << payload.dump();
    }
  }
  EXPECT_EQ(with_job["ok"], true);
}

// A tool that greets with the methods "big" and "small", reads one request of each, then sends a
// progress line of the big one holding one unbroken base64 run of `run_bytes` (an image's data),
// the big one's answer, and the small one's answer.
std::string big_run_script(std::size_t run_bytes) {
  // The two requests may arrive in either order, so the script looks for the method name in each
  // and cuts the id from the line's start. Base64 makes 4 characters of 3 bytes: for a run of
  // 8388608 it encodes 6291456 zero bytes. That is a multiple of 3, so no padding appears, and -w0
  // keeps it on one line. A size that is not a multiple of 4 is rounded down: 10 gives 6 bytes and
  // a run of 8.
  return "read hello\n"
         R"(echo '{"id":1,"result":{"protocol":"ferroquill-desktop/1",)"
         R"("methods":[{"method":"big"},{"method":"small"}]}}')"
         "\nread one\nread two\n"
         R"(case "$one" in *'"big"'*) big="$one"; small="$two";; *) big="$two"; small="$one";; esac)"
         "\n"
         R"(big=$(echo "$big" | sed 's/^{"id":\([0-9]*\).*/\1/'))"
         "\n"
         R"(small=$(echo "$small" | sed 's/^{"id":\([0-9]*\).*/\1/'))"
         "\n"
         R"(printf '{"jsonrpc":"2.0","method":"progress","params":{"requestId":%s,"image":"' "$big")"
         "\nhead -c " +
         std::to_string(run_bytes / 4 * 3) +
         " /dev/zero | base64 -w0\n"
         R"(printf '"}}\n')"
         "\n"
         R"(echo "{\"id\":$big,\"result\":\"big done\"}")"
         "\n"
         R"(echo "{\"id\":$small,\"result\":\"small done\"}")"
         "\nexec sleep 30\n";
}

// The big line is worked on while the small answer behind it goes out; the big request's own
// answer still comes after its progress line.
TEST(Sidecar, ABigLineHoldsBackOnlyWhatComesAfterItForItsOwnRequest) {
  constexpr std::size_t kRunBytes = std::size_t{8} << 20;
  SidecarApp sidecar_app(SidecarApp::Script{big_run_script(kRunBytes)});
  // Until this promise is set, the hook below blocks whichever thread delivers the progress event,
  // which stands in for a big line that takes long to handle.
  std::promise<void> let_go;
  const std::shared_future<void> released = let_go.get_future().share();
  sidecar_app.app.shell->set_event_hook([released](const auto& sent) {
    if (sent.event == "sidecar-progress") released.wait();
  });
  // Whatever fails below, the held progress line goes on before the app is torn down.
  const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> release_at_end(
      &let_go, [](std::promise<void>* promise) {
        // On the passing path the promise was already set further down, and setting it twice
        // throws. Declared after the app, this guard runs before the app's destructor, which might
        // otherwise wait for a thread stuck in the hook.
        try {
          promise->set_value();
        } catch (const std::future_error&) {
          // Already let go.
        }
      });
  auto sidecar = sidecar_app.ensure();
  auto big = sidecar_app.request_async(sidecar, "big");
  auto small = sidecar_app.request_async(sidecar, "small");

  // The progress event cannot finish yet, so an answer here shows that the small request does not
  // wait for it.
  ASSERT_EQ(small.wait_for(kWaitLimit), std::future_status::ready);
  EXPECT_EQ(small.get(), "small done");
  // Its answer was read before the small one's, but its progress line is still on its way.
  EXPECT_NE(big.wait_for(0s), std::future_status::ready);
  EXPECT_TRUE(sidecar_app.progress_events().empty());

  let_go.set_value();
  ASSERT_EQ(big.wait_for(kWaitLimit), std::future_status::ready);
  EXPECT_EQ(big.get(), "big done");
  const auto progress = sidecar_app.progress_events();
  ASSERT_EQ(progress.size(), 1u);
  const std::string image = progress[0].payload["params"]["image"];
  // Zero bytes encode to the letter A, so one comparison covers both the length and the content of
  // the run.
  EXPECT_EQ(image, std::string(kRunBytes, 'A'));
}

TEST(Sidecar, CancellingAJobEndsOnlyItsOpenRequests) {
  SidecarApp sidecar_app(ToolLauncher::Switches{{"FERROQUILL_SIM_STEP_MS", kEndlessStepMs}});
  auto sidecar = sidecar_app.ensure();
  auto first = sidecar_app.request_async(sidecar, "apple.testflight_status", kStarRun, "slow");
  auto second = sidecar_app.request_async(sidecar, "apple.testflight_status", kStarRun, "slow");
  auto other = sidecar_app.request_async(sidecar, "apple.testflight_status", kStarRun, "other");
  // Cancelling before a request is open would find nothing to end. The step never finishes, so
  // each request reports once and three events stand for three open requests.
  ASSERT_TRUE(sidecar_app.wait_for_progress_events(3));
  ASSERT_EQ(sidecar_app.progress_events().size(), 3u);

  // The result is the number of requests ended, so a job nobody uses gives 0 and "slow", shared by
  // two requests, gives 2.
  EXPECT_EQ(sidecar_cancel_job(*sidecar, "nobody"), 0u);
  EXPECT_EQ(sidecar_cancel_job(*sidecar, "slow"), 2u);
  for (auto* cancelled : {&first, &second}) {
    ASSERT_EQ(cancelled->wait_for(kWaitLimit), std::future_status::ready);
    const ToolError error = error_of(*cancelled);
    EXPECT_EQ(error.code(), -32800);
    EXPECT_EQ(error.message(), "request cancelled");
  }
  // Being still open after 100 ms shows that the cancel did not reach the other job; it is then
  // ended by its own name.
  EXPECT_EQ(other.wait_for(100ms), std::future_status::timeout);
  EXPECT_EQ(sidecar_cancel_job(*sidecar, "other"), 1u);
  EXPECT_EQ(error_of(other).code(), -32800);
}

TEST(Sidecar, StopFailsOpenRequestsAndLogsTheEndWithTheLastTwentyErrorLines) {
  SidecarApp sidecar_app(
      {{"FERROQUILL_SIM_STDERR_LINES", "25"}, {"FERROQUILL_SIM_STEP_MS", kEndlessStepMs}});
  auto sidecar = sidecar_app.ensure();
  auto waiting = sidecar_app.request_async(sidecar, "apple.testflight_status", kStarRun);
  // Without this the stop could come before the request was sent, and the test would no longer
  // cover a request that is open at the time.
  ASSERT_TRUE(sidecar_app.wait_for_progress_events(1));
  sidecar_stop(*sidecar);

  ASSERT_EQ(waiting.wait_for(kWaitLimit), std::future_status::ready);
  EXPECT_EQ(error_of(waiting).message(), "the ferroquill sidecar stopped");
  ASSERT_TRUE(sidecar->wait_ended(kWaitLimit));
  EXPECT_FALSE(sidecar->alive());
  EXPECT_EQ(error_of([&] { sidecar_request(*sidecar, "system.tools", {}); }).message(),
            "the ferroquill sidecar stopped");

  const std::string entry = last_log_entry("sidecar stopped (");
  // Signal 9 is the kill that sidecar_stop() leads to. An end that was asked for is logged as
  // info, while the crash in the next test is a warning.
  std::string expected = "info  [host] sidecar stopped (exit code None, signal Some(9))";
  for (int line = 6; line <= 25; ++line) {
    expected += "\n    ferroquill: stderr line " + std::to_string(line) + " of 25";
  }
  ASSERT_GE(entry.size(), expected.size());
  // Cuts off whatever stands before the level; the + 1 skips the space that the search matched. If
  // the level is not found, npos + 1 wraps to 0 and the whole entry appears in the failure.
  EXPECT_EQ(entry.substr(entry.find(" info ") + 1), expected);
  // Nothing of the greeting's key reaches the log.
  EXPECT_EQ(fq::testing::read_file(fq::testing::test_log_folder() / "host.log")
                .find(fq::util::to_hex(sidecar->secret())),
            std::string::npos);

  // The slot keeps the dead handle until the next start replaces it.
  EXPECT_EQ(*sidecar_app.app.state.sidecar_slot.lock(), sidecar);
  auto next = sidecar_app.ensure();
  EXPECT_NE(next, sidecar);
  EXPECT_TRUE(next->alive());
  EXPECT_EQ(sidecar_app.tool.starts().size(), 2u);
}

TEST(Sidecar, AChildThatDiesFailsItsRequestsLogsAWarningAndIsReplacedNextTime) {
  // This switch makes the child exit with code 70 on a request after the greeting, which is why
  // both ensure() calls in this test succeed.
  SidecarApp sidecar_app(ToolLauncher::Switches{{"FERROQUILL_SIM_CRASH", "any"}});
  auto sidecar = sidecar_app.ensure();
  EXPECT_EQ(error_of([&] { sidecar_request(*sidecar, "system.tools", {}); }).message(),
            "the ferroquill sidecar stopped");
  ASSERT_TRUE(sidecar->wait_ended(kWaitLimit));
  // The exit code is filled in and the signal is None, the reverse of a child that was killed.
  EXPECT_NE(last_log_entry("sidecar stopped (")
                .find("warn  [host] sidecar stopped (exit code Some(70), signal None)"),
            std::string::npos);

  auto next = sidecar_app.ensure();
  EXPECT_NE(next, sidecar);
  EXPECT_TRUE(next->alive());
}

// The page says whether the tool runs: it hears when the tool it was told about ends, however
// that happens, once per child.
TEST(Sidecar, TheMainWindowHearsWhenTheSlotsToolEnds) {
  // Each case ends the child in its own way; what the window must hear is the same for both.
  const struct {
    const char* what;
    ToolLauncher::Switches switches;
    std::function<void(SidecarApp&, Sidecar&)> end;
  } cases[] = {
      {"crashed",
       {{"FERROQUILL_SIM_CRASH", "any"}},
       [](SidecarApp&, Sidecar& sidecar) {
         (void)error_of([&] { sidecar_request(sidecar, "system.tools", {}); });
       }},
      {"stopped before tool files change",
       {},
       [](SidecarApp& sidecar_app, Sidecar&) {
         take_and_stop_sidecar(sidecar_app.app.state.sidecar_slot);
       }},
  };
  for (const auto& c : cases) {
    SidecarApp sidecar_app(c.switches);
    // This handle belongs to the test, so the end can still be waited for after the slot has let
    // go of its own.
    auto sidecar = sidecar_app.ensure();
    EXPECT_TRUE(sidecar_app.events_named("sidecar-stopped").empty()) << c.what;
    c.end(sidecar_app, *sidecar);
    ASSERT_TRUE(sidecar->wait_ended(kWaitLimit)) << c.what;
    const auto stopped = sidecar_app.events_named("sidecar-stopped");
    // Exactly one: the failed request and the child's end must not each send an event.
    ASSERT_EQ(stopped.size(), 1u) << c.what;
    EXPECT_EQ(stopped[0].target, "main") << c.what;

    // A second child, ended by a plain stop, adds one event of its own, so the total becomes 2.
    auto next = sidecar_app.ensure();
    sidecar_stop(*next);
    ASSERT_TRUE(next->wait_ended(kWaitLimit)) << c.what;
    EXPECT_EQ(sidecar_app.events_named("sidecar-stopped").size(), 2u) << c.what;
  }
}

TEST(Sidecar, AWriteToAChildThatClosedItsInputFailsWithoutEndingTheProgram) {
  // The script closes its input before it answers the greeting, so once ensure() returns the pipe
  // has no reader left and the next write is certain to fail. By default such a write raises
  // SIGPIPE, which would end the whole test program.
  ToolLauncher tool = ToolLauncher::script(
      "read hello\nexec 0<&-\n"
      R"(echo '{"id":1,"result":{"protocol":"ferroquill-desktop/1","methods":[{"method":"x"}]}}')"
      "\nexec sleep 30\n");
  fq::testing::HeadlessApp app;
  app.state.sidecar_slot.launch.tool = tool.path();
  auto sidecar = sidecar_ensure(app.state.sidecar_slot, app.state.data_dir, app.state.shell);
  ASSERT_EQ(sidecar->methods().size(), 1u);
  // A method that gives nothing but its name gets the cautious defaults: it counts as using the
  // network and as destructive, and not as giving JSON.
  EXPECT_EQ(sidecar->methods()[0], (MethodInfo{"x", "", "", "", true, true, false}));

  const ToolError error = error_of([&] { sidecar_request(*sidecar, "system.tools", {}); });
  EXPECT_EQ(error.message(), "sidecar write: Broken pipe (os error 32)");
  EXPECT_EQ(error.code(), -1);
  // A failed write fails its own request but does not count as the child's end, so the test has to
  // stop the child itself.
  EXPECT_TRUE(sidecar->alive());
  sidecar_stop(*sidecar);
  EXPECT_TRUE(process_gone(tool.starts().at(0)));
}

// What a reply past the bounds still shows is its id: its caller hears why, and the line never
// reaches anything recursive, nor becomes gigabytes of tiny values.
TEST(Sidecar, AReplyPastTheBoundsFailsItsRequest) {
  // The reply object adds one level, so 127 brackets make a reply 128 levels deep.
  const auto nested = [](std::size_t depth) {
    return "printf '" + std::string(depth, '[') + std::string(depth, ']') + "'\n";
  };
  // A list of that many zeros.
  const auto zeros = [](std::size_t count) {
    // Prints count - 1 times "0," and then the last "0]", so 3 gives [0,0,0]. The pipe builds
    // millions of values without a huge script.
    return "printf '['\nyes 0, | head -n " + std::to_string(count - 1) +
           " | tr -d '\\n'\nprintf '0]'\n";
  };
  const struct {
    const char* what;
    std::string print_result;
    std::string error;  // empty: answered
  } cases[] = {
      {"nested 127 deep", nested(127), ""},
      {"nested 4000 deep", nested(4000), "reply nested too deep"},
      {"nested 100000 deep", nested(100000), "reply nested too deep"},
      // With the reply object, its "id" and the list, this is the most a line may hold.
      {"the most values", zeros(kMaxLineValues - 3), ""},
      {"too many values", zeros(kMaxLineValues), "reply too large: more than 4000000 values"},
  };
  for (const auto& c : cases) {
    // The pieces are printed without a newline until the closing brace, so the child reads them as
    // one line with the id ahead of the oversized result.
    ToolLauncher tool = ToolLauncher::script(
        "read hello\n"
        R"(echo '{"id":1,"result":{"protocol":"ferroquill-desktop/1","methods":[{"method":"x"}]}}')"
        "\nread request\nprintf '{\"id\":2,\"result\":'\n" +
        c.print_result + "echo '}'\nexec sleep 30\n");
    fq::testing::HeadlessApp app;
    app.state.sidecar_slot.launch.tool = tool.path();
    auto sidecar = sidecar_ensure(app.state.sidecar_slot, app.state.data_dir, app.state.shell);
    if (c.error.empty()) {
      EXPECT_TRUE(sidecar_request(*sidecar, "x", json::object()).is_array()) << c.what;
    } else {
      const ToolError error = error_of([&] { sidecar_request(*sidecar, "x", json::object()); });
      EXPECT_EQ(error.message(), c.error) << c.what;
      // The same code as for the failed write above: the error is made on this side, not sent by
      // the tool.
      EXPECT_EQ(error.code(), -1);
    }
    sidecar_stop(*sidecar);
    EXPECT_TRUE(process_gone(tool.starts().at(0)));
  }
}

// A greeting that fails ends within this much: far below the limits of the greetings that are
// answered and the delay of the one that is late, so that none of them is waited for.
constexpr auto kFailsAtOnce = 60s;

// The default limit is 120 s, twice what a failing greeting may take. A case that fails just
// because its limit ran out would therefore break the time check, unless it sets a short limit, as
// the tools that never answer do.
struct HandshakeCase {
  ToolLauncher::Switches switches;
  std::string message;
  // Short for the tools that never answer.
  std::chrono::milliseconds limit = 2 * kFailsAtOnce;
};

TEST(Sidecar, AFailedGreetingLeavesTheSlotAloneAndNoChildRunning) {
  const std::vector<HandshakeCase> cases = {
      {{{"FERROQUILL_SIM_HELLO", "silent"}},
       "the ferroquill sidecar did not answer session.hello",
       1500ms},
      // Still busy with the greeting when the limit passes: only a kill ends it.
      {{{"FERROQUILL_SIM_HELLO_DELAY_MS", "600000"}},
       "the ferroquill sidecar did not answer session.hello",
       1500ms},
      {{{"FERROQUILL_SIM_HELLO", "wrong-protocol"}},
       "unsupported sidecar protocol 'ferroquill-desktop/0'"},
      {{{"FERROQUILL_SIM_HELLO", "no-protocol"}}, "unsupported sidecar protocol ''"},
      {{{"FERROQUILL_SIM_CRASH", "session.hello"}}, "the ferroquill sidecar stopped"},
  };
  for (const HandshakeCase& c : cases) {
    SidecarApp sidecar_app(c.switches);
    // Set before ensure(), which does the greeting and throws when it fails.
    sidecar_app.app.state.sidecar_slot.launch.hello_limit = c.limit;
    const auto started = std::chrono::steady_clock::now();
    const ToolError error = error_of([&] { sidecar_app.ensure(); });
    EXPECT_EQ(error.message(), c.message);
    EXPECT_EQ(error.code(), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kFailsAtOnce) << c.message;
    // A failed start must not leave a handle behind, or later callers would be given a tool that
    // never greeted.
    EXPECT_EQ(*sidecar_app.app.state.sidecar_slot.lock(), nullptr);
    EXPECT_NE(last_log_entry("sidecar did not start: " + c.message).find("error [host]"),
              std::string::npos)
        << c.message;
    // One launch: a failed greeting is not tried again within the same call.
    ASSERT_EQ(sidecar_app.tool.starts().size(), 1u);
    EXPECT_TRUE(process_gone(sidecar_app.tool.starts()[0])) << c.message;
    // The page was never told of a tool that did not start, so it hears of no end either.
    EXPECT_TRUE(sidecar_app.events_named("sidecar-stopped").empty()) << c.message;
  }
}

TEST(Sidecar, AToolThatEndsAtOnceFailsTheGreetingAtOnce) {
  SidecarApp sidecar_app(ToolLauncher::Switches{{"FERROQUILL_SIM_CRASH", "start"}});
  sidecar_app.app.state.sidecar_slot.launch.hello_limit = 2 * kFailsAtOnce;
  const auto started = std::chrono::steady_clock::now();
  const std::string message = error_of([&] { sidecar_app.ensure(); }).message();
  // The child may be gone before the greeting is written, which fails the write, or after it,
  // which leaves the greeting unanswered. Both orders can happen, so both messages are accepted.
  EXPECT_TRUE(message == "the ferroquill sidecar stopped" || message.starts_with("sidecar write: "))
      << message;
  EXPECT_LT(std::chrono::steady_clock::now() - started, kFailsAtOnce);
}

TEST(Sidecar, AMissingToolOrAnEmptyMethodList) {
  fq::testing::HeadlessApp app;
  fq::testing::TempDir dir;
  // A path in a fresh, empty folder, so the launch itself fails and there is no process to clean
  // up; a plain HeadlessApp is enough.
  app.state.sidecar_slot.launch.tool = dir / "ferroquill";
  EXPECT_EQ(error_of([&] {
              sidecar_ensure(app.state.sidecar_slot, app.state.data_dir, app.state.shell);
            }).message(),
            "sidecar did not start: No such file or directory (os error 2)");

  // A greeting without methods is still a valid one: the child is kept and its list is empty,
  // unlike a greeting without a protocol, which is refused.
  SidecarApp sidecar_app(ToolLauncher::Switches{{"FERROQUILL_SIM_HELLO", "no-methods"}});
  auto sidecar = sidecar_app.ensure();
  EXPECT_TRUE(sidecar->alive());
  EXPECT_TRUE(sidecar->methods().empty());
}

}  // namespace
}  // namespace fq::tool
