#include "commands/fixes/fix_commands.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "ai_fix/committed_since.hpp"
#include "ai_fix/fix_runs.hpp"
#include "support/data_folder_app.hpp"
#include "support/git_sandbox.hpp"

namespace fq::commands {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::DataFolderApp;
using testing::GitSandbox;

constexpr char kFakeClaude[] = R"(
case "$FAKE_CLAUDE" in
edit)
  echo '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"a.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":"notes.md"}}]}}'
  printf 'fixed\n' > a.txt
  printf 'new\n' > notes.md
  echo '{"type":"result","result":"Fixed a.txt"}' ;;
stuck)
  sleep 30 ;;
esac
)";

class FixCommands : public ::testing::Test {
 protected:
  FixCommands() {
    sandbox.commit({{"a.txt", "original\n"}});
    testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
    state::Project project;
    project.id = "0123456789abcdef";
    project.path = sandbox.repo().string();
    project.name = "App";
    app.app.state.saved_state.lock()->projects.push_back(project);
    app.app.state.ai_fix_limits = {.poll = 10ms, .time_limit = 10s, .silence = 10s};
  }

  void put_claude_on_path() {
    ::setenv("PATH", ((sandbox.dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  }

  static json finding() {
    return {{"rule", "r-1"},
            {"guideline", "4.0"},
            {"store", "apple"},
            {"title", "Title"},
            {"fix", "Fix it"},
            {"skill", "privacy"},
            {"extra", true},
            {"evidence", json::array({{{"file", "a.txt"}, {"line", 1}, {"text", nullptr}}})}};
  }

  json run_args(const std::string& job) const {
    return {{"projectId", "0123456789abcdef"}, {"finding", finding()}, {"job", job}};
  }

  GitSandbox sandbox;
  DataFolderApp app;
};

TEST_F(FixCommands, InfoReportsThePromptTheAssistantAndTheGitState) {
  ::setenv("PATH", "/usr/bin:/bin", 1);
  const auto info =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  ASSERT_TRUE(info.ok) << info.value;
  EXPECT_EQ(info.value["claude"], false);
  EXPECT_EQ(info.value["git"], true);
  EXPECT_EQ(info.value["gitError"], nullptr);
  EXPECT_EQ(info.value["dirty"], json::array());
  EXPECT_NE(info.value["prompt"].get<std::string>().find("Evidence:\n- a.txt:1\n"),
            std::string::npos);

  put_claude_on_path();
  GitSandbox::write(sandbox.repo() / "left.txt", "x");
  const auto dirty =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  EXPECT_EQ(dirty.value["claude"], true);
  EXPECT_EQ(dirty.value["dirty"].dump(), R"([{"path":"left.txt","status":"??"}])");

  std::filesystem::remove_all(sandbox.repo() / ".git");
  const auto no_git =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  EXPECT_EQ(no_git.value["git"], false);
  EXPECT_EQ(no_git.value["gitError"], "the app folder is not in a git repository: Undo needs git");
}

TEST_F(FixCommands, RefuseWhatCannotRun) {
  ::setenv("PATH", "/usr/bin:/bin", 1);
  json bad_store = run_args("j");
  bad_store["finding"]["store"] = "Play";
  json unknown = run_args("j");
  unknown["projectId"] = "ffffffffffffffff";
  const struct {
    std::string command;
    json args;
    std::string message;
  } rows[] = {
      {"ai_fix_run", run_args("bad job!"), "bad job id"},
      {"ai_fix_run", run_args(std::string(65, 'j')), "bad job id"},
      {"ai_fix_run", bad_store, "bad store"},
      {"ai_fix_info", bad_store, "bad store"},
      {"ai_fix_run", unknown, "unknown project"},
      {"ai_fix_run", run_args("j"), "Claude Code (claude) was not found on PATH"},
      {"ai_fix_undo", {{"runId", "never"}}, "no such AI fix run"},
  };
  for (const auto& row : rows) {
    const auto answer = app.call(row.command, row.args);
    EXPECT_FALSE(answer.ok) << row.command;
    EXPECT_EQ(answer.value, DataFolderApp::error(row.message)) << row.command << row.args;
  }
  json missing = run_args("j");
  missing["finding"].erase("skill");
  const auto unread = app.call("ai_fix_run", missing);
  EXPECT_FALSE(unread.ok);
  EXPECT_NE(unread.value.dump().find("invalid args `finding`"), std::string::npos) << unread.value;
}

TEST_F(FixCommands, ARunSendsProgressAndItsUndoWorksOnce) {
  put_claude_on_path();
  ::setenv("FAKE_CLAUDE", "edit", 1);
  const auto run = app.call("ai_fix_run", run_args("fix-1"));
  ASSERT_TRUE(run.ok) << run.value;
  EXPECT_EQ(run.value["runId"], "fix-1");
  EXPECT_EQ(run.value["outcome"].dump(),
            R"({"cancelled":false,"code":0,"summary":"Fixed a.txt","timed_out":false})");
  EXPECT_EQ(run.value["changes"].dump(),
            R"([{"path":"a.txt","status":"M"},{"path":"notes.md","status":"??"}])");
  EXPECT_EQ(run.value["undoFiles"], json::array({"a.txt", "notes.md"}));
  std::vector<json> progress;
  for (const auto& sent : app.app.shell->events()) {
    if (sent.event == "ai-fix" && sent.target == "main") progress.push_back(sent.payload);
  }
  EXPECT_EQ(progress,
            (std::vector<json>{{{"job", "fix-1"}, {"line", "Edit a.txt \u00B7 Write notes.md"}},
                               {{"job", "fix-1"}, {"line", "Fixed a.txt"}}}));

  const auto undone = app.call("ai_fix_undo", {{"runId", "fix-1"}});
  ASSERT_TRUE(undone.ok) << undone.value;
  EXPECT_EQ(undone.value.dump(), R"({"restored":["a.txt","notes.md"],"kept":[]})");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), "original\n");
  EXPECT_FALSE(std::filesystem::exists(sandbox.repo() / "notes.md"));
  EXPECT_EQ(app.call("ai_fix_undo", {{"runId", "fix-1"}}).value,
            DataFolderApp::error("no such AI fix run"));
}

// A file something else wrote too while the run worked goes back only when the page names it.
TEST_F(FixCommands, AnUndoPutsBackAFileChangedOutsideTheRunOnlyWhenNamed) {
  const struct {
    json args;
    std::string answer;
    std::string after;
  } rows[] = {
      {{{"runId", "outside"}},
       R"({"restored":[],"kept":[{"path":"a.txt","why":"outside"}]})",
       "the run's and the user's\n"},
      {{{"runId", "outside"}, {"confirmed", {"other.txt"}}},
       R"({"restored":[],"kept":[{"path":"a.txt","why":"outside"}]})",
       "the run's and the user's\n"},
      {{{"runId", "outside"}, {"confirmed", {"a.txt"}}},
       R"({"restored":["a.txt"],"kept":[]})",
       "original\n"},
  };
  const auto top = std::filesystem::canonical(sandbox.repo());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.dump());
    GitSandbox::write(sandbox.repo() / "a.txt", "the run's and the user's\n");
    ai_fix::AiFixRun run{sandbox.repo(), top, ai_fix::record_left_files(top, {{"a.txt", "M"}}),
                         ai_fix::head_commit(top)};
    run.left.front().changed_outside = true;
    app.app.state.ai_fix_runs.finished.add("outside", std::move(run));
    const auto undone = app.call("ai_fix_undo", row.args);
    ASSERT_TRUE(undone.ok) << undone.value;
    EXPECT_EQ(undone.value.dump(), row.answer);
    EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), row.after);
  }
}

TEST_F(FixCommands, JobCancelStopsARunningAssistant) {
  put_claude_on_path();
  ::setenv("FAKE_CLAUDE", "stuck", 1);
  auto run = app.app.shell->invoke("main", "ai_fix_run", run_args("slow"));
  while (app.app.state.ai_fix_runs.running.empty()) std::this_thread::sleep_for(5ms);
  const auto cancelled = app.call("job_cancel", {{"job", "slow"}});
  EXPECT_EQ(cancelled.value, true);
  ASSERT_TRUE(app.app.shell->run_until_ready(run));
  const auto answer = run.get();
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(answer.value["outcome"]["cancelled"], true);
}

}  // namespace
}  // namespace fq::commands
