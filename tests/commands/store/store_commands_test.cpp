/*
 * Sends store commands through the dispatcher to a tool process run in a test setup, then checks
 * both the answers and the requests the tool received. A call passes the refusal checks first,
 * then the host adds the project, credentials and dry-run flag, and only then does it go to the
 * tool; a cacheable answer may be kept on the way back. The later tests share the sidecar slot and
 * the job names, through which calls, status and cancellation meet. They use delayed, very large
 * or blocked replies, so several of them depend on timing limits.
 */
#include "commands/store/store_commands.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "commands/tool_session.hpp"
#include "support/allocated_bytes.hpp"
#include "support/headless_app.hpp"
#include "support/store_program.hpp"
#include "support/tool_launcher.hpp"
#include "tool/sidecar.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using StoreCalls = testing::StoreProgram;
using testing::kIssuer;
using testing::kStarRunIos;

// A result is cacheable when it carries non-null data and either "ok" is the boolean true or the
// outcome is "findings". The string "true" does not count as success, and a failed outcome is left
// out even though it has data. The last two rows hold an array and the bare JSON string "ok", so
// the check must cope with values that have no members at all.
TEST(CacheableResult, NeedsDataAndSuccessOrFindings) {
  const struct {
    json result;
    bool cacheable;
  } rows[] = {
      {{{"ok", true}, {"data", json::object()}}, true},
      {{{"ok", false}, {"outcome", "findings"}, {"data", {{"n", 1}}}}, true},
      {{{"ok", true}, {"data", nullptr}}, false},
      {{{"ok", true}}, false},
      {{{"ok", false}, {"outcome", "failed"}, {"data", json::object()}}, false},
      {{{"ok", "true"}, {"data", json::object()}}, false},
      {json::array({1}), false},
      {"ok", false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(is_cacheable_result(row.result), row.cacheable) << row.result;
}

TEST_F(StoreCalls, RefusesWhatTheWindowMayNotAsk) {
  const std::string apple = add_apple();
  const std::string play = add_play();
  const std::string folder = add_project(apple, std::nullopt);
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  // Each row breaks one rule and expects the exact message. The name of 1,048,576 letters comes
  // back as its first 80 and an ellipsis, so the length of a message does not follow the length of
  // the input. The two store rows with swapped accounts are well formed and name accounts that
  // exist, but of the other store, so they fail only once the account's kind is looked at.
  const struct {
    json args;
    std::string message;
  } rows[] = {
      {{{"method", "no.such"}}, "unknown method: no.such"},
      {{{"method", std::string(1 << 20, 'm')}},
       "unknown method: " + std::string(80, 'm') + "\u2026"},
      {{{"method", "portfolio.status"}}, "portfolio.status: use portfolio_status"},
      {{{"method", "session.hello"}}, "session.hello is the host's"},
      {{{"method", "account.check"}}, "account.check: use the account commands"},
      {{{"method", "system.tools"}, {"params", 5}}, "params must be an object"},
      {{{"method", "system.tools"}, {"params", json::array()}}, "params must be an object"},
      {{{"method", "listing.set"}, {"projectId", folder}, {"params", {{"dryRun", false}}}},
       "param 'dryRun' is not allowed from the window"},
      {{{"method", "apple.status"},
        {"projectId", folder},
        {"params", {{"args", json::object()}, {"project", "/"}, {"credentials", {}}}}},
       "param 'credentials' is not allowed from the window"},
      {{{"method", "apple.status"}}, "apple.status needs a project"},
      {{{"method", "owner.play_rollout"}}, "owner.play_rollout needs a project"},
      {{{"method", "project.edit"}, {"projectId", store}},
       "store-only apps are read-only: link a folder to change anything"},
      {{{"method", "owner.apple_submit"}, {"projectId", store}},
       "store-only apps are read-only: link a folder to change anything"},
      {{{"method", "apple.status"}, {"projectId", "store:"}}, "store target: bad part ''"},
      {{{"method", "apple.status"}, {"projectId", "store:ios:" + play + ":" + kStarRunIos}},
       "store app: not an App Store Connect account"},
      {{{"method", "play.status"}, {"projectId", "store:android:" + apple + ":com.x.y"}},
       "store app: not a Google Play account"},
      {{{"method", "apple.status"}, {"projectId", "0123456789abcdef"}}, "unknown project"},
      {{{"method", "system.tools"}, {"job", "bad job!"}}, "bad job id"},
  };
  for (const auto& row : rows) EXPECT_EQ(refusal(row.args), row.message) << row.args;
  // Nothing refused reached the tool.
  EXPECT_TRUE(sent("apple.status").empty());
  EXPECT_TRUE(sent("listing.set").empty());
}

TEST_F(StoreCalls, TheHostAddsAppCredentialsAndTheDryRun) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  // This folder names an account that the test never adds, so there are no credentials to find for
  // it.
  const std::string unreadable = add_project("ffffffffffffffff", std::nullopt);
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  const json args = {{"locale", "en-US"}};

  ok_call("sidecar_call", {{"method", "listing.set"}, {"projectId", folder}});
  // Only "args" and "live" come from the caller here. The target names no folder, so the host has
  // to describe the app to the tool itself.
  ok_call("sidecar_call", {{"method", "listing.set"},
                           {"projectId", store},
                           {"params", {{"args", args}, {"live", true}}}});
  ok_call("sidecar_call", {{"method", "project.inspect"}, {"projectId", folder}});
  // Missing credentials do not refuse the call: it must succeed and reach the tool without them.
  ok_call("sidecar_call", {{"method", "apple.status"}, {"projectId", unreadable}});
  ok_call("sidecar_call", {{"method", "system.tools"}, {"projectId", folder}});

  const json credentials = {
      {"ASC_ISSUER_ID", kIssuer}, {"ASC_KEY_ID", "DEMOKEY001"}, {"ASC_P8", testing::canary_p8()}};
  const auto writes = sent("listing.set");
  ASSERT_EQ(writes.size(), 2u);
  // The caller sent no params, so all three members come from the host. Comparing the whole object
  // also catches a member added by mistake.
  EXPECT_EQ(writes[0], (json{{"credentials", credentials},
                             {"dryRun", true},
                             {"project", (p_.folder.root / "app").string()}}));
  // A store-only app gets "virtual" where a folder gets "project". Its parts come from the target:
  // the text after the account, 6450001234:com.demostudio.starrun, gives the app id and the bundle
  // id, and the bundle id serves as the name too.
  EXPECT_EQ(writes[1],
            (json{{"args", args},
                  {"credentials", credentials},
                  {"dryRun", true},
                  {"live", true},
                  {"virtual",
                   {{"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
                    {"name", "com.demostudio.starrun"}}}}));
  const auto inspect = sent("project.inspect");
  ASSERT_EQ(inspect.size(), 1u);
  EXPECT_FALSE(inspect[0].contains("credentials"));
  const auto read = sent("apple.status");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_FALSE(read[0].contains("credentials"));
  // A method that concerns no app gets nothing added, even when the caller names a folder.
  const auto system = sent("system.tools");
  ASSERT_EQ(system.size(), 1u);
  EXPECT_EQ(system[0], json::object());
}

// Both kinds of project go through the same two reads. The is_cacheable_result assertions come
// first so that a missing cache entry can only be due to the project or the method, not to an
// answer unfit for keeping.
TEST_F(StoreCalls, KeepsCacheableReadsButNotAFoldersPictures) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  const json args = {{"url", "https://example.com/shot.png"}};
  for (const std::string& project : {folder, store}) {
    const json read = ok_call("sidecar_call", {{"method", "apple.status"}, {"projectId", project}});
    ASSERT_TRUE(is_cacheable_result(read)) << read;
    // The call had no params, and its entry is found under an empty object: absent arguments and
    // empty ones share a key.
    EXPECT_TRUE(cached(project, "apple.status", json::object())) << project;
    const json thumb =
        ok_call("sidecar_call",
                {{"method", "art.thumb"}, {"projectId", project}, {"params", {{"args", args}}}});
    ASSERT_TRUE(is_cacheable_result(thumb)) << thumb;
    // The expected value is the comparison itself: true for the store-only app, false for the
    // folder.
    EXPECT_EQ(cached(project, "art.thumb", args), project == store) << project;
  }
  // Writes are never kept, not even their dry runs.
  ok_call("sidecar_call", {{"method", "listing.set"}, {"projectId", folder}});
  EXPECT_FALSE(cached(folder, "listing.set", json::object()));
}

TEST_F(StoreCalls, StatusListsTheAnnouncedMethods) {
  const json status = ok_call("sidecar_status", json::object());
  EXPECT_EQ(status["running"], true);
  EXPECT_EQ(status["protocol"], "ferroquill-desktop/1");
  EXPECT_TRUE(status["tool"].is_object()) << status["tool"];
  ASSERT_TRUE(status["methods"].is_array());
  const json first = status["methods"][0];
  std::vector<std::string> members;
  // A json object keeps its members sorted by name, so the expected list is alphabetical whatever
  // order the tool sent them in.
  for (const auto& [name, value] : first.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"description", "destructive", "json", "kind",
                                               "method", "network", "title"}));
}

// With no tool running there is nothing to cancel, so the answer is false and the slot stays null.
// A cancel that went through the usual start of a session would launch a process just to stop
// nothing. Job names that are empty or 65 characters long are errors, not a plain false.
TEST_F(StoreCalls, CancelNeverStartsASidecar) {
  EXPECT_EQ(ok_call("job_cancel", {{"job", "refresh"}}), false);
  EXPECT_EQ(*state().sidecar_slot.lock(), nullptr);
  EXPECT_EQ(call("job_cancel", {{"job", ""}}).value["message"], "bad job id");
  EXPECT_EQ(call("job_cancel", {{"job", std::string(65, 'a')}}).value["message"], "bad job id");
}

TEST_F(StoreCalls, CancelsADownloadByItsFlag) {
  const auto flag = std::make_shared<std::atomic<bool>>(false);
  // The map and the test share one flag, so the test sees the command set it. The lock lasts only
  // for this statement and is free again when job_cancel runs.
  state().download_jobs.lock()->emplace("tool-download", flag);
  EXPECT_EQ(ok_call("job_cancel", {{"job", "tool-download"}}), true);
  EXPECT_TRUE(flag->load());
}

// A popular app: every read's lists at 5,000 elements, and one read carrying a 16 MiB text.
class PopularAppStoreCalls : public StoreCalls {
 protected:
  // The adjacent literals join into one string, so the space at the end of the first is what
  // separates its last setting from the next.
  PopularAppStoreCalls()
      : StoreCalls(
            "FERROQUILL_SIM_STEP_MS=0 FERROQUILL_SIM_BIG_LISTS=5000 "
            "FERROQUILL_SIM_BIG_TEXT=analytics.compare:16") {}
};

// The renders of 5,000 variants hold the most values of any read (some 1.5 million in 23 MB).
TEST_F(PopularAppStoreCalls, ReadsWithTheMostValuesAreAnswered) {
  const std::string folder = add_project(add_apple(), std::nullopt);
  // Each row pairs a read with the list in its data that must arrive with all 5,000 elements.
  const struct {
    const char* method;
    const char* list;
  } reads[] = {{"project.renders", "variants"}, {"apple.status", "builds"}};
  for (const auto& read : reads) {
    // Made, read and passed on by sanitizer builds of the tool and the program: over a minute on
    // a loaded machine.
    const auto answer = call_within(std::chrono::minutes(5), "sidecar_call",
                                    {{"method", read.method}, {"projectId", folder}});
    ASSERT_TRUE(answer.ok) << read.method << ": " << answer.value;
    EXPECT_EQ(answer.value["data"][read.list].size(), 5000u) << read.method;
  }
}

// Once a big answer has gone on to the page, nothing of the program holds a copy of it: the read
// cache keeps what fits a row on disk, and the tool's reader keeps no room the size of its line.
TEST_F(PopularAppStoreCalls, KeepsNoCopyOfABigAnswerItPassedOn) {
  const std::string folder = add_project(add_apple(), std::nullopt);
  // The tool started and greeted: what a running tool holds is not the answer's.
  ok_call("sidecar_status", json::object());
  // The block below ends before the second measurement, so the answer held by the test is freed by
  // then and only what the program kept is counted.
  const std::size_t before = testing::allocated_bytes();
  {
    // Made, read and passed on by sanitizer builds: past a command's usual minute when loaded.
    const auto answer = call_within(std::chrono::minutes(5), "sidecar_call",
                                    {{"method", "analytics.compare"}, {"projectId", folder}});
    ASSERT_TRUE(answer.ok) << answer.value;
    // get_ref reads the text in place; a plain conversion would copy all 16 MiB of it.
    ASSERT_EQ(answer.value["data"]["padding"].get_ref<const std::string&>().size(),
              std::size_t{16} << 20);
  }
  const std::size_t after = testing::allocated_bytes();
  // The sizes are unsigned, so the smaller one is subtracted to avoid wrapping: with 10 before and
  // 7 after, the result is 7 - 7 = 0. The limit of 1 MiB is a sixteenth of the text, so a single
  // copy left behind fails the test.
  EXPECT_LT(after - std::min(before, after), std::size_t{1} << 20);
}

class SlowStoreCalls : public StoreCalls {
 protected:
  // The delay of three seconds keeps a request open long enough for a cancel to find it.
  SlowStoreCalls() : StoreCalls("FERROQUILL_SIM_STEP_MS=0 FERROQUILL_SIM_REPLY_DELAY_MS=3000") {}
};

// The request runs under "r:p" and is cancelled by the name "r", so a job's cancel also reaches
// the requests named after it with a colon. An unrelated name must answer false and leave the
// request alone.
TEST_F(SlowStoreCalls, CancelsTheJobAndItsPortfolioReads) {
  const auto tool = ToolSession::open(state());
  auto portfolio = state().runtime.spawn_task(
      [tool] { return tool.call("system.tools", json::object(), "r:p"); });
  EXPECT_EQ(ok_call("job_cancel", {{"job", "other"}}), false);
  // The request may not be open yet: ask until it is.
  bool cancelled = false;
  // At most 300 tries with 10 ms between them, about three seconds of waiting. A false answer only
  // means that no such request was open yet.
  for (int i = 0; i < 300 && !cancelled; ++i) {
    cancelled = ok_call("job_cancel", {{"job", "r"}}) == true;
    if (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(cancelled);
  try {
    // get() throws again here what the call threw on its own thread.
    portfolio.get();
    ADD_FAILURE() << "not cancelled";
  } catch (const commands::CommandError& error) {
    EXPECT_EQ(error.code(), -32800);
  }
}

// A tool that stops reading its input right after the greeting (on its first start only), as a
// stopped or dead-locked process does: once a request larger than the pipe is on its way, every
// write to it would block.
TEST(StuckTool, CancelAndStatusAnswerAtOnceAndARestartedToolServesAgain) {
  using namespace std::chrono_literals;
  testing::test_log_folder();
  testing::TempDir marker_dir;
  const std::string marker = (marker_dir / "started").string();
  // The marker file tells the starts apart: the first finds none, creates it and runs stuck, and
  // later ones find it and run normally. exec lets the tool take over the shell's process id, so a
  // signal sent to that id reaches the tool and not a parent shell.
  const testing::ToolLauncher tool = testing::ToolLauncher::script(
      "if [ -e '" + marker + "' ]; then stuck=0; else stuck=1; touch '" + marker + "'; fi\n" +
      "exec env FERROQUILL_SIM_STEP_MS=0 FERROQUILL_SIM_STUCK=$stuck '" + FQ_TOOL_PATH +
      "' \"$@\"\n");
  testing::HeadlessApp app;
  app.state.sidecar_slot.launch.tool = tool.path();
  // Status waits this long for the tool's own answer before it does without. It must stay well
  // below the limit of one second checked later.
  app.state.sidecar_slot.launch.status_limit = 300ms;
  // Measures and does not interrupt: work that takes too long fails the expectation only after it
  // has returned.
  const auto within = [](auto&& work, std::chrono::milliseconds limit) {
    const auto started = std::chrono::steady_clock::now();
    auto result = work();
    EXPECT_LT(std::chrono::steady_clock::now() - started, limit);
    return result;
  };

  const ToolSession session = ToolSession::open(app.state);
  // 1 MiB is far more than a pipe holds (64 KiB by default on Linux), so the write cannot finish
  // while nobody reads.
  const json larger_than_the_pipe = {{"args", {{"text", std::string(std::size_t{1} << 20, 'x')}}}};
  auto stuck = app.state.runtime.spawn_task([session, larger_than_the_pipe] {
    return session.call("system.tools", larger_than_the_pipe, "job");
  });
  // A small request under the same job name, meant to wait behind the blocked write. The pause
  // after it gives both calls time to get that far.
  auto behind = app.state.runtime.spawn_task(
      [session] { return session.call("system.tools", json::object(), "job"); });
  std::this_thread::sleep_for(500ms);

  // Nothing the tool does is needed to end the job's calls, nor to tell whether it runs.
  const auto cancel = within(
      [&] {
        return app.call("main", "job_cancel", json{{"job", "job"}});
      },
      1s);
  EXPECT_EQ(cancel.value, true);
  for (auto* waiting : {&stuck, &behind}) {
    // Waiting with a limit comes before get(), which would otherwise block for good on a call that
    // was not cancelled.
    ASSERT_EQ(waiting->wait_for(1s), std::future_status::ready);
    try {
      waiting->get();
      ADD_FAILURE() << "not cancelled";
    } catch (const CommandError& error) {
      EXPECT_EQ(error.code(), -32800);
      EXPECT_STREQ(error.what(), "request cancelled");
    }
  }
  const auto status = within([&] { return app.call("main", "sidecar_status"); }, 1s);
  ASSERT_TRUE(status.ok) << status.value;
  // Running and answering are separate facts: the process is alive, so "running" is true, while
  // "tool" is null because nothing came back within 300 ms.
  EXPECT_EQ(status.value["running"], true);
  EXPECT_EQ(status.value["tool"], nullptr);
  // A call with its own limit reports running out of time as an empty optional, not as an
  // exception.
  EXPECT_EQ(within([&] { return session.call_within("system.tools", json::object(), 200ms); }, 1s),
            std::nullopt);

  // Killed from outside, the tool is started afresh by the next call, which it answers.
  app.state.sidecar_slot.launch.status_limit = 10s;
  // One start so far shows that neither the cancel nor the calls that ran out of time replaced the
  // process. It also makes the index in the next line valid.
  ASSERT_EQ(tool.starts().size(), 1u);
  ::kill(tool.starts()[0], SIGKILL);
  // The end must be noticed before the next call, which could otherwise still be handed the dying
  // process.
  ASSERT_TRUE(session.sidecar().wait_ended(3s));
  const auto restarted = app.call("main", "sidecar_status");
  ASSERT_TRUE(restarted.ok) << restarted.value;
  EXPECT_TRUE(restarted.value["tool"].is_object()) << restarted.value;
  EXPECT_EQ(tool.starts().size(), 2u);
  // The pointer is copied out and the lock released before the body runs, so stopping and waiting
  // do not hold the slot. Without this step the second tool could outlive the test.
  if (auto sidecar = *app.state.sidecar_slot.lock()) {
    tool::sidecar_stop(*sidecar);
    EXPECT_TRUE(sidecar->wait_ended(3s));
  }
}

}  // namespace
}  // namespace fq::commands
