/*
 * Checks the path of a page call through the dispatcher: the name is looked up, the arguments are
 * read, the caller is checked, the work runs and its result or error becomes the answer. The first
 * test sends faulty calls to the program's real command table, the others build small tables whose
 * commands report where, whether or how often they ran. Calls are made by make_call, whose
 * callback fills a future, and dispatch adds the wait for it. Names have to be in the table before
 * a call is dispatched, and a call with an unknown name stays unanswered.
 */
#include "app/dispatcher.hpp"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "commands/command_error.hpp"
#include "commands/program_commands.hpp"
#include "support/fake_caller.hpp"

namespace fq::app {
namespace {

using commands::Args;
using commands::CallerCheck;
using commands::CommandKind;
using commands::CommandTable;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr auto kOwnPage = CallerCheck::own_page;

// A call whose answer arrives in a future.
struct TestCall {
  // Holds the callback that fulfils the promise behind the future below, so the two members belong
  // to the same call.
  platform::PageCall call;
  std::future<platform::Answer> answer;
};

// Builds a call without sending it, for tests that look at the return value of invoke_handler or
// at the moment the answer arrives. The default caller is the program's own main page, so a test
// names a caller just when the check is its subject.
TestCall make_call(std::string command, platform::Payload args,
                   std::shared_ptr<const platform::Caller> caller =
                       std::make_shared<testing::FakeCaller>(testing::main_page_caller())) {
  // A promise cannot be copied, so the callback shares ownership of it. That also keeps it alive
  // when the answer comes from another thread after the call object is gone.
  auto promise = std::make_shared<std::promise<platform::Answer>>();
  auto answer = promise->get_future();
  return {platform::PageCall{
              std::move(command), std::move(args), std::move(caller),
              [promise](platform::Answer given) { promise->set_value(std::move(given)); }},
          std::move(answer)};
}

// Sends a call and blocks until its answer is there, so sync and async commands look alike to the
// test. Use it with names that the table holds: for an unknown one nothing fulfils the promise and
// get() would wait forever.
platform::Answer dispatch(const CommandTable& table, commands::AppState& state, std::string command,
                          platform::Payload args,
                          std::shared_ptr<const platform::Caller> caller =
                              std::make_shared<testing::FakeCaller>(testing::main_page_caller())) {
  auto test = make_call(std::move(command), std::move(args), std::move(caller));
  EXPECT_TRUE(invoke_handler(table, state, test.call));
  return test.answer.get();
}

// The first argument each command reads, and a wrong-typed call with the answer it must get;
// every module adds the rows of its commands.
TEST(Dispatcher, EveryCommandReadsItsArgumentsBeforeItsBody) {
  const struct {
    const char* command;
    // The key named in the errors for a raw bytes payload and for a JSON array, which shows that
    // this argument is read before the others.
    const char* first_key;  // nullptr: the command takes no arguments
    // A call whose earlier arguments are good and a later one usually is not. For cache_get the
    // method is a proper text and projectId is 5, so the error must name projectId, which shows
    // that reading goes on past the first key before the caller is checked.
    json wrong;
    // The exact error for the wrong call, or nullptr when there is none: the command takes no
    // arguments, or, as with card_snapshot, it reads any value and the caller check answers
    // instead.
    const char* answer;
    // The first key is optional: arguments that are no object read as absent, so the guard
    // speaks for them.
    bool first_key_optional = false;
    // What the caller check answers the foreign page; a row without `answer` meets it too.
    const char* refusal = "not allowed from this page";
  } rows[] = {
      {"ai_fix_info", "projectId", json{{"projectId", "a"}, {"finding", {{"rule", 5}}}},
       "invalid args `finding` for command `ai_fix_info`: `rule`: expected a text, found 5"},
      {"ai_fix_run", "projectId",
       json{{"projectId", "a"},
            {"finding",
             {{"rule", "r"},
              {"guideline", "g"},
              {"store", "play"},
              {"title", "t"},
              {"fix", "f"},
              {"skill", "s"}}},
            {"job", 5}},
       "invalid args `job` for command `ai_fix_run`: invalid type: found a number, expected a "
       "string"},
      {"ai_fix_undo", "runId", json{{"runId", 5}},
       "invalid args `runId` for command `ai_fix_undo`: invalid type: found a number, expected a "
       "string"},
      {"account_add_apple", "label",
       json{{"label", "a"}, {"keyId", "ABCDEFGHIJ"}, {"issuerId", "x"}, {"studio", 1}},
       "invalid args `studio` for command `account_add_apple`: invalid type: found a number, "
       "expected a string"},
      {"account_add_play", "label", json{{"label", true}},
       "invalid args `label` for command `account_add_play`: invalid type: found a boolean, "
       "expected a string"},
      {"account_check", "id", json{{"id", "0123456789abcdef"}, {"job", 3}},
       "invalid args `job` for command `account_check`: invalid type: found a number, expected "
       "a string"},
      {"account_remove", "id", json{{"id", json::array()}},
       "invalid args `id` for command `account_remove`: invalid type: found an array, "
       "expected a string"},
      {"account_set_play_developer", "id", json{{"id", "a"}, {"developerId", 5}},
       "invalid args `developerId` for command `account_set_play_developer`: invalid type: "
       "found a number, expected a string"},
      {"account_update", "id", json{{"id", "a"}, {"label", "b"}, {"studio", false}},
       "invalid args `studio` for command `account_update`: invalid type: found a boolean, "
       "expected a string"},
      {"accounts_list", nullptr, json(), nullptr},
      {"app_info", nullptr, json(), nullptr},
      {"app_quit", nullptr, json(), nullptr},
      {"app_reset", nullptr, json(), nullptr},
      {"cache_clear", nullptr, json(), nullptr},
      {"cache_get", "method", json{{"method", "apps.list"}, {"projectId", 5}},
       "invalid args `projectId` for command `cache_get`: invalid type: found a number, expected "
       "a string"},
      {"cache_info", nullptr, json(), nullptr},
      {"card_action", "action", json{{"action", "hide"}, {"arg", 5}},
       "invalid args `arg` for command `card_action`: invalid type: found a number, expected a "
       "string"},
      {"card_get", nullptr, json(), nullptr, false, "not allowed from window 'main'"},
      // Any value is read; what is no object is refused by the body, after the caller check.
      {"card_snapshot", "snapshot", json{{"snapshot", 1}}, nullptr, true},
      {"data_reveal", nullptr, json(), nullptr},
      {"export_save", "name", json{{"name", "a"}, {"kind", "csv"}, {"content", 1}},
       "invalid args `content` for command `export_save`: invalid type: found a number, "
       "expected a string"},
      {"image_pick", "projectId", json{{"projectId", 5}},
       "invalid args `projectId` for command `image_pick`: invalid type: found a number, "
       "expected a string"},
      {"job_cancel", "job", json{{"job", 5}},
       "invalid args `job` for command `job_cancel`: invalid type: found a number, expected a "
       "string"},
      {"log_webview", "level", json{{"level", "error"}, {"message", "m"}, {"detail", false}},
       "invalid args `detail` for command `log_webview`: invalid type: found a boolean, "
       "expected a string"},
      // The panels' check names the window before it looks at the page.
      {"menu_close", "refocusParent", json{{"refocusParent", 1}},
       "invalid args `refocusParent` for command `menu_close`: invalid type: found a number, "
       "expected a boolean"},
      {"menu_close_subs", nullptr, json(), nullptr, false, "not allowed from window 'main'"},
      {"menu_dismiss", nullptr, json(), nullptr, false, "not allowed from window 'main'"},
      {"menu_open_sub", "key", json{{"key", "apps"}, {"top", 1}, {"focus", "yes"}},
       "invalid args `focus` for command `menu_open_sub`: invalid type: found a string, "
       "expected a boolean"},
      {"menu_pin", "pinned", json{{"pinned", nullptr}},
       "invalid args `pinned` for command `menu_pin`: invalid type: found null, expected a "
       "boolean"},
      {"menu_pin_sub", "key", json{{"key", "apps"}, {"top", "40"}},
       "invalid args `top` for command `menu_pin_sub`: invalid type: found a string, expected a "
       "number"},
      {"menu_ready", "width", json{{"width", 200}, {"height", true}},
       "invalid args `height` for command `menu_ready`: invalid type: found a boolean, expected "
       "a number"},
      {"menu_select", "id", json{{"id", 3}},
       "invalid args `id` for command `menu_select`: invalid type: found a number, expected a "
       "string"},
      {"menu_state", nullptr, json(), nullptr, false, "not allowed from window 'main'"},
      {"notify", "title", json{{"title", "t"}, {"body", 1}},
       "invalid args `body` for command `notify`: invalid type: found a number, expected a "
       "string"},
      {"open_external", "url", json{{"url", 5}},
       "invalid args `url` for command `open_external`: invalid type: found a number, expected "
       "a string"},
      {"overrides_set", "overrides", json{{"overrides", {{"pairs", {{{"ios", "x"}}}}}}},
       "invalid args `overrides` for command `overrides_set`: missing member `pairs[0].android`"},
      {"page_start", nullptr, json(), nullptr},
      {"portfolio_status", "live", json{{"live", true}, {"stores", {"store:", 1}}},
       "invalid args `stores` for command `portfolio_status`: invalid type: found a number, "
       "expected a string",
       true},
      {"price_sheet_pick", "projectId", json{{"projectId", json::array()}},
       "invalid args `projectId` for command `price_sheet_pick`: invalid type: found an array, "
       "expected a string"},
      {"project_add", nullptr, json(), nullptr},
      {"project_import_fastlane", "profile", json{{"profile", 1}},
       "invalid args `profile` for command `project_import_fastlane`: invalid type: found a "
       "number, expected a string",
       true},
      {"project_init", "profile", json{{"profile", json::object()}},
       "invalid args `profile` for command `project_init`: invalid type: found an object, "
       "expected a string"},
      {"project_locate", "id", json{{"id", 2}},
       "invalid args `id` for command `project_locate`: invalid type: found a number, expected "
       "a string"},
      {"project_remove", "id", json{{"id", false}},
       "invalid args `id` for command `project_remove`: invalid type: found a boolean, "
       "expected a string"},
      {"project_reveal", "projectId", json{{"projectId", "a"}, {"rel", "x"}, {"open", "yes"}},
       "invalid args `open` for command `project_reveal`: invalid type: found a string, "
       "expected a boolean"},
      {"project_set_accounts", "id", json{{"id", "a"}, {"play", nullptr}, {"apple", 3}},
       "invalid args `apple` for command `project_set_accounts`: invalid type: found a number, "
       "expected a string"},
      {"projects_list", nullptr, json(), nullptr},
      {"settings_set", "settings", json{{"settings", {{"refresh", {{"parallel", 300}}}}}},
       "invalid args `settings` for command `settings_set`: `refresh.parallel`: expected an "
       "unsigned 8-bit integer, found 300"},
      {"sidecar_call", "method", json{{"method", "apple.status"}, {"job", false}},
       "invalid args `job` for command `sidecar_call`: invalid type: found a boolean, expected "
       "a string"},
      {"sidecar_status", nullptr, json(), nullptr},
      {"state_reset", nullptr, json(), nullptr},
      {"store_apps_cached", nullptr, json(), nullptr},
      {"store_apps_refresh", "id", json{{"id", "0123456789abcdef"}, {"job", 1}},
       "invalid args `job` for command `store_apps_refresh`: invalid type: found a number, "
       "expected a string"},
      {"studio_logo", "id", json{{"id", "a"}},
       "invalid args `clear` for command `studio_logo`: command studio_logo missing required key "
       "clear"},
      {"studio_remove", "id", json{{"id", nullptr}},
       "invalid args `id` for command `studio_remove`: invalid type: found null, expected a "
       "string"},
      {"studio_save", "name", json{{"name", "a"}, {"color", "teal"}, {"id", 7}},
       "invalid args `id` for command `studio_save`: invalid type: found a number, expected a "
       "string"},
      {"tools_info", nullptr, json(), nullptr},
      {"tools_install", "tool", json{{"tool", "ffmpeg"}, {"job", 1}},
       "invalid args `job` for command `tools_install`: invalid type: found a number, expected a "
       "string"},
      {"tools_uninstall", "tool", json{{"tool", false}},
       "invalid args `tool` for command `tools_uninstall`: invalid type: found a boolean, "
       "expected a string"},
      {"tray_update", "summary", json{{"summary", {{"muted", 1}}}},
       "invalid args `summary` for command `tray_update`: muted: invalid type: found a number, "
       "expected a boolean"},
      {"update_check", nullptr, json(), nullptr},
      {"update_install", "version", json{{"version", 9}},
       "invalid args `version` for command `update_install`: invalid type: found a number, "
       "expected "
       "a string"},
      {"workspace_get", nullptr, json(), nullptr},
      {"write_with_confirm", "method",
       json{{"method", "listing.set"}, {"projectId", "a"}, {"args", json::array()}, {"job", 5}},
       "invalid args `job` for command `write_with_confirm`: invalid type: found a number, "
       "expected a string"},
  };
  const auto table = commands::program_commands();
  // The sizes must agree, and each row's name is looked up below, so adding a command to the
  // program without adding its row fails here.
  ASSERT_EQ(table.commands().size(), std::size(rows));
  // One state serves all rows. The foreign caller is refused before any work, so no row can change
  // it for the next.
  commands::AppState state;
  // A page that is not ours: the guard would refuse every body, but the arguments come first.
  const auto foreign = std::make_shared<testing::FakeCaller>("main", "https://evil.example/");
  for (const auto& row : rows) {
    const std::string name = row.command;
    ASSERT_NE(table.find(name), nullptr) << name;
    // Neither payload is a JSON object, but they fail differently: raw bytes are refused as a kind
    // of payload, while an array just has no such key.
    const auto bytes = dispatch(table, state, name, platform::RawBytes{7}, foreign);
    const auto array = dispatch(table, state, name, json::array({"x"}), foreign);
    EXPECT_FALSE(bytes.ok);
    EXPECT_FALSE(array.ok);
    // A caller refusal is an object with a code and a message, whereas an argument error is a
    // plain text. The comparisons below therefore also tell which of the two steps answered.
    const ordered_json refused = {{"code", -1}, {"message", row.refusal}};
    if (!row.first_key) {
      // Nothing to read: the guard speaks.
      EXPECT_EQ(bytes.value, refused) << name;
      // Without arguments there is no wrong-typed call to try.
      continue;
    }
    const std::string key = row.first_key;
    // This holds for optional keys as well: a bytes payload is an error even where a missing key
    // would be fine.
    EXPECT_EQ(bytes.value, "invalid args `" + key + "` for command `" + name + "`: command " +
                               name + " expected a value for key " + key +
                               " but the IPC call used a bytes payload");
    if (row.first_key_optional) {
      // The array counts as "key absent", which an optional argument allows, so the call gets as
      // far as the caller check and is refused there.
      EXPECT_EQ(array.value, refused) << name;
    } else {
      EXPECT_EQ(array.value, "invalid args `" + key + "` for command `" + name + "`: command " +
                                 name + " missing required key " + key);
    }
    const auto wrong = dispatch(table, state, name, row.wrong, foreign);
    EXPECT_FALSE(wrong.ok);
    if (row.answer) {
      // The foreign page gets the argument error and not the refusal, so the arguments were read
      // first.
      EXPECT_EQ(wrong.value, row.answer) << name;
    } else {
      // Reached by card_snapshot alone: its number is accepted as an argument, and the caller
      // check then speaks.
      EXPECT_EQ(wrong.value, refused) << name;
    }
  }
}

// Reads its argument at once and returns the work for later. The work answers with the thread it
// runs on, which lets one function serve a sync and an async command.
commands::CommandWork answer_thread(const Args& args) {
  // Copied into the work below, which then no longer needs args. A missing x becomes null, so the
  // async call further down can leave it out.
  const json x = args.optional_value("x").value_or(json());
  return [x](commands::AppState&, const platform::Caller&) -> ordered_json {
    std::ostringstream id;
    // The id goes through a stream because JSON has no form for a thread id; the test turns its
    // own id into text the same way.
    id << std::this_thread::get_id();
    return {{"thread", id.str()}, {"x", x}};
  };
}

ordered_json fail_plainly(commands::AppState&, const platform::Caller&) {
  // Carries a message, a code and extra data, so the test can see all three arrive in the answer.
  throw commands::CommandError("busy", 42, json{{"retry", true}});
}

TEST(Dispatcher, MatchesExactNamesAndRunsEachKindInItsPlace) {
  CommandTable table;
  // Each entry gives a name, the kind, the window it may be called from, the caller check and the
  // function that reads the arguments.
  constexpr commands::CommandSpec kCommands[] = {
      {"sync_here", CommandKind::sync, "main", kOwnPage, answer_thread},
      {"async_task", CommandKind::async, "main", kOwnPage, answer_thread},
      {"fails_sync", CommandKind::sync, "main", kOwnPage,
       commands::without_arguments<fail_plainly>},
  };
  table.add(kCommands);
  commands::AppState state;

  // A different case, a trailing space, a letter short, nothing at all and one character too many:
  // near misses that a prefix or case-blind lookup would let through.
  for (const char* unknown : {"Sync_here", "sync_here ", "sync_her", "", "async_task_"}) {
    auto call = make_call(unknown, json::object());
    EXPECT_FALSE(invoke_handler(table, state, call.call)) << unknown;
    // The callback must still be there, not moved out by the failed lookup, or nobody could answer
    // the call afterwards.
    EXPECT_TRUE(call.call.answer) << "an unknown call stays with the shell";
  }

  std::ostringstream here;
  // The test's own thread, which is the one that calls the dispatcher.
  here << std::this_thread::get_id();
  auto sync = make_call("sync_here", json{{"x", 1}});
  ASSERT_TRUE(invoke_handler(table, state, sync.call));
  // A wait of zero seconds just asks whether the answer is there already. Going straight to get()
  // would hide a late one by waiting for it.
  ASSERT_EQ(sync.answer.wait_for(std::chrono::seconds(0)), std::future_status::ready)
      << "a synchronous body answers before the dispatcher returns";
  // The same thread id shows that the body ran inside the call to invoke_handler; x shows that the
  // argument reached the work.
  EXPECT_EQ(sync.answer.get().value, ordered_json({{"thread", here.str()}, {"x", 1}}));

  const auto task = dispatch(table, state, "async_task", json::object());
  EXPECT_TRUE(task.ok);
  // A different thread id: the async body did not run on the thread that dispatched it.
  EXPECT_NE(task.value["thread"], here.str());

  const auto failed = dispatch(table, state, "fails_sync", json::object());
  EXPECT_FALSE(failed.ok);
  // Compared as text, which fixes the order of the members too: code, data, message. An error
  // without data has just the code and the message, as in the refusals of the other tests.
  EXPECT_EQ(failed.value.dump(), R"({"code":42,"data":{"retry":true},"message":"busy"})");
}

// The declared check runs once the arguments are read and before the work; a command that
// declares none runs for any caller.
TEST(Dispatcher, RunsTheDeclaredCallerCheckBetweenArgumentsAndWork) {
  // Static, so that the lambdas below can use it without a capture; a capture would stop them from
  // converting to the plain function a command entry takes.
  static std::atomic<int> runs = 0;
  // Reading x fails before any work is returned when it is missing. The count goes up inside the
  // work, so it tells how many calls got past both the arguments and the caller check.
  constexpr auto count_run = [](const Args& args) -> commands::CommandWork {
    args.text("x");
    return [](commands::AppState&, const platform::Caller&) -> ordered_json { return ++runs; };
  };
  CommandTable table;
  // The same function under three rules, so differences between the answers come from the window
  // pattern and the check alone.
  constexpr commands::CommandSpec kCommands[] = {
      {"checked", CommandKind::sync, "main", kOwnPage, count_run},
      {"menu_checked", CommandKind::sync, "menu-*", kOwnPage, count_run},
      {"unchecked", CommandKind::sync, "main", CallerCheck::none, count_run},
  };
  table.add(kCommands);
  commands::AppState state;
  // The right window with the wrong page. The next caller is the reverse: one of the program's own
  // pages, but in a menu window.
  const auto foreign = std::make_shared<testing::FakeCaller>("main", "https://evil.example/");
  const auto menu = std::make_shared<testing::FakeCaller>("menu-2", "fqapp://localhost/m.html");
  const auto refusal = [](const char* message) {
    return ordered_json({{"code", -1}, {"message", message}});
  };

  // Both the argument and the caller are wrong here, and the argument error wins.
  EXPECT_EQ(dispatch(table, state, "checked", json::object(), foreign).value,
            "invalid args `x` for command `checked`: command checked missing required key x");
  EXPECT_EQ(dispatch(table, state, "checked", json{{"x", "y"}}, foreign).value,
            refusal("not allowed from this page"));
  // The page is fine this time, so the refusal names the window.
  EXPECT_EQ(dispatch(table, state, "checked", json{{"x", "y"}}, menu).value,
            refusal("not allowed from window 'menu-2'"));
  // None of the three calls above reached its work.
  EXPECT_EQ(runs, 0);
  // The window menu-2 fits the pattern "menu-*". The work returns the new count, so the answers 1,
  // 2 and 3 also show that each of these calls ran its work exactly once.
  EXPECT_EQ(dispatch(table, state, "menu_checked", json{{"x", "y"}}, menu).value, 1);
  // The foreign page was refused by "checked" but passes here, because this entry declares no
  // check.
  EXPECT_EQ(dispatch(table, state, "unchecked", json{{"x", "y"}}, foreign).value, 2);
  EXPECT_EQ(dispatch(table, state, "checked", json{{"x", "y"}}).value, 3);
}

constexpr int kConcurrentCommands = 64;
// Commands are plain functions without captures, so the latch reaches them through this pointer.
// It must be set before the first call goes out, and the latch must outlive the tasks that wait on
// it.
std::latch* all_waiting = nullptr;

// Each command waits for a task of its own, and every one of those tasks waits until all of
// them run at once: a pool that cannot grow past its busy threads never gets there.
ordered_json wait_for_other_task(commands::AppState& state, const platform::Caller&) {
  auto inner = state.runtime.spawn_task([] {
    // Opens when the 64th task arrives, so no task gets past this line until all of them have been
    // started and are running side by side.
    all_waiting->arrive_and_wait();
    return 1;
  });
  // Blocks the command's thread until its task is done. With 64 commands here and 64 tasks at the
  // latch, up to 128 threads can be waiting at the same time.
  return inner.get();
}

TEST(Dispatcher, SixtyFourAsyncCommandsWaitingOnTasksAllFinish) {
  // The count must equal the number of calls sent below: with fewer calls the latch would not open
  // and all of them would wait.
  std::latch latch(kConcurrentCommands);
  all_waiting = &latch;
  CommandTable table;
  constexpr commands::CommandSpec kCommands[] = {
      {"wait_for_other", CommandKind::async, "main", kOwnPage,
       commands::without_arguments<wait_for_other_task>}};
  table.add(kCommands);
  commands::AppState state;

  std::vector<std::future<platform::Answer>> answers;
  // Sends all calls before waiting for any. Using dispatch here would block on the first answer,
  // which cannot come until the other 63 calls are under way.
  for (int i = 0; i < kConcurrentCommands; ++i) {
    auto call = make_call("wait_for_other", json::object());
    ASSERT_TRUE(invoke_handler(table, state, call.call));
    // Just the future is kept; the rest of the call goes at the end of the round, while its
    // command may still be running.
    answers.push_back(std::move(call.answer));
  }
  for (auto& answer : answers) {
    // The time limit makes a pool that ran out of threads show up as a failed check, where a plain
    // get() would wait without end.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The 1 comes from the inner task, so the command did wait for it and passed its result on.
    EXPECT_EQ(answer.get().value, 1);
  }
}

}  // namespace
}  // namespace fq::app
