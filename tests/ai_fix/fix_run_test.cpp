#include "ai_fix/fix_run.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "ai_fix/fix_runs.hpp"
#include "ai_fix/fix_undo.hpp"
#include "support/git_sandbox.hpp"
#include "support/wait_limit.hpp"

namespace fq::ai_fix {
namespace {

using namespace std::chrono_literals;
using testing::GitSandbox;

using testing::kWaitLimit;

// The stand-in assistant: FAKE_CLAUDE, inherited from the test, picks what it does.
constexpr char kFakeClaude[] = R"(
case "$FAKE_CLAUDE" in
stream)
  echo '{"type":"system","subtype":"init"}'
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"a.txt"}},{"type":"text","text":"Fixing it\nsecond line"}]}}'
  echo 'plain words'
  echo '{"type":"result","result":"Changed a.txt"}'
  echo '{"type":"result","result":7}' ;;
plain)
  for line in one '' two three four five; do echo "$line"; done
  echo 'err line' >&2
  exit 3 ;;
stderr)
  printf 'e1\ne2\n\ne3\ne4\ne5\ne6\n' >&2 ;;
invalid)
  printf 'first\n\377bad\nafter\n'
  echo '{"type":"result","result":"hidden"}' ;;
gated)
  exec cat "$FAKE_CLAUDE_GATE" ;;
edit)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"a.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":"notes.md"}},{"type":"tool_use","name":"Write","input":{"file_path":"empty.txt"}}]}}'
  printf 'fixed\n' > a.txt
  printf 'one\r\ntwo\n' > notes.md
  : > empty.txt
  echo '{"type":"result","result":"done editing"}' ;;
edit-and-work-on)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Read","input":{"file_path":"notes.md"}},{"type":"tool_use","name":"Edit","input":{"file_path":"'"$PWD"'/x.txt"}}]}}'
  printf 'fixed\n' > x.txt
  exec cat "$FAKE_CLAUDE_GATE" ;;
large)
  head -c 300000 /dev/zero | tr '\0' 'x' > big.txt ;;
args)
  { pwd; echo "$PATH"; for arg in "$@"; do printf '%s\n' "$arg"; done; } > "$FAKE_CLAUDE_LOG" ;;
stuck)
  sh -c 'trap "" TERM; echo $$ > "$FAKE_CLAUDE_LOG"; sleep 30' &
  trap '' TERM
  sleep 300 ;;
esac
)";

// A clock that moves only when the test moves it, and counts how often the run read it.
class ManualClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  std::function<TimePoint()> reader() {
    return [this] {
      const std::scoped_lock lock(mutex_);
      ++reads_;
      read_.notify_all();
      return now_;
    };
  }

  void set(std::chrono::seconds since_start) {
    const std::scoped_lock lock(mutex_);
    now_ = kStart + since_start;
    reads_ = 0;
  }

  // Waits until the run read the time `count` times since it was last set. The run reads it
  // once a pass: after two reads it looked at the time set last in one whole pass.
  bool wait_for_reads(int count) {
    std::unique_lock lock(mutex_);
    return read_.wait_for(lock, kWaitLimit, [&] { return reads_ >= count; });
  }

 private:
  static constexpr TimePoint kStart{std::chrono::hours(1)};
  std::mutex mutex_;
  std::condition_variable read_;
  TimePoint now_ = kStart;
  int reads_ = 0;
};

// The write end of a named pipe the assistant copies to its output ("gated"): its lines come
// when the test writes them, and the assistant ends when the test closes it.
class Gate {
 public:
  explicit Gate(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_WRONLY)) {}
  ~Gate() { close(); }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  bool opened() const { return fd_ >= 0; }
  void write(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    ASSERT_EQ(::write(fd_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
};

class FixRunTest : public ::testing::Test {
 protected:
  FixRunTest() {
    sandbox.commit({{"a.txt", "original\n"}});
    testing::write_script(claude(), kFakeClaude);
  }

  std::filesystem::path claude() const { return sandbox.dir / "bin/claude"; }
  std::filesystem::path log() const { return sandbox.dir / "claude.log"; }

  util::OrError<AiFixResult> run(const std::string& behaviour, const std::string& job = "job-1") {
    ::setenv("FAKE_CLAUDE", behaviour.c_str(), 1);
    ::setenv("FAKE_CLAUDE_LOG", log().c_str(), 1);
    const AiFixRequest request{
        .job = job, .folder = sandbox.repo(), .claude = claude(), .prompt = "fix it"};
    return run_ai_fix(
        request,
        [this](const std::string& line) {
          const std::scoped_lock lock(mutex);
          lines.push_back(line);
          lines_changed.notify_all();
        },
        runs, limits);
  }

  AiFixDone done(const std::string& behaviour, const std::string& job = "job-1") {
    auto result = run(behaviour, job);
    EXPECT_TRUE(result.ok()) << result.error();
    EXPECT_TRUE(std::holds_alternative<AiFixDone>(result.value()));
    return std::get<AiFixDone>(result.value());
  }

  bool wait_for_lines(std::size_t count) {
    std::unique_lock lock(mutex);
    return lines_changed.wait_for(lock, kWaitLimit, [&] { return lines.size() >= count; });
  }

  std::vector<std::string> lines_so_far() {
    const std::scoped_lock lock(mutex);
    return lines;
  }

  GitSandbox sandbox;
  // Each test's own: a run another test left behind can neither be cancelled nor undone here.
  FixRuns runs;
  RunLimits limits{.poll = 10ms, .time_limit = 10s, .silence = 10s};
  std::mutex mutex;
  std::condition_variable lines_changed;
  std::vector<std::string> lines;
};

TEST_F(FixRunTest, PassesStreamTextsAndPlainLinesAndTakesTheLastResultAsSummary) {
  const AiFixDone run = done("stream");
  EXPECT_EQ(lines, (std::vector<std::string>{"Edit a.txt \u00B7 Fixing it", "plain words",
                                             "Changed a.txt", "done"}));
  EXPECT_EQ(run.outcome.summary, "done");
  EXPECT_EQ(run.outcome.code, 0);
  EXPECT_FALSE(run.outcome.cancelled);
  EXPECT_FALSE(run.outcome.timed_out);
  EXPECT_EQ(run.run_id, "job-1");
  EXPECT_TRUE(run.changes.empty());
  EXPECT_EQ(run.diff, "");
}

TEST_F(FixRunTest, WithoutAResultTheSummaryIsTheLastFourPlainOrErrorLines) {
  const AiFixDone plain = done("plain");
  EXPECT_EQ(plain.outcome.code, 3);
  EXPECT_EQ(plain.outcome.summary, "three\nfour\nfive\nerr line");
  lines.clear();
  const AiFixDone errors = done("stderr");
  EXPECT_EQ(errors.outcome.summary, "e3\ne4\ne5\ne6");
  EXPECT_TRUE(lines.empty());
}

TEST_F(FixRunTest, OutputAfterALineThatIsNotUtf8IsNotPassedOn) {
  const AiFixDone run = done("invalid");
  EXPECT_EQ(lines, std::vector<std::string>{"first"});
  EXPECT_EQ(run.outcome.summary, "first");
}

TEST_F(FixRunTest, SilenceIsReportedAndAnyLineRestartsTheCount) {
  ManualClock clock;
  limits.now = clock.reader();
  limits.time_limit = 1h;
  const auto gate_path = sandbox.dir / "gate";
  ASSERT_EQ(::mkfifo(gate_path.c_str(), 0600), 0);
  ::setenv("FAKE_CLAUDE_GATE", gate_path.c_str(), 1);
  auto result = std::async(std::launch::async, [this] { return done("gated"); });
  Gate gate(gate_path);
  ASSERT_TRUE(gate.opened());
  ASSERT_TRUE(clock.wait_for_reads(1)) << "the run never read its start";

  clock.set(10s);
  ASSERT_TRUE(wait_for_lines(1)) << "no report after a whole silence";
  clock.set(15s);
  gate.write("still busy");
  ASSERT_TRUE(wait_for_lines(2)) << "the line never came";
  clock.set(24s);
  ASSERT_TRUE(clock.wait_for_reads(2));
  EXPECT_EQ(lines_so_far().size(), 2u) << "reported before a whole silence after the line";
  clock.set(25s);
  ASSERT_TRUE(wait_for_lines(3)) << "no report a whole silence after the line";
  gate.close();

  const AiFixDone run = result.get();
  EXPECT_EQ(lines, (std::vector<std::string>{"still working (10 s)", "still busy",
                                             "still working (25 s)"}));
  EXPECT_EQ(run.outcome.summary, "still busy");
}

TEST_F(FixRunTest, StopsOnceAtTheTimeLimitWithEverythingTheAssistantStarted) {
  ManualClock clock;
  limits.now = clock.reader();
  limits.time_limit = 1s;
  auto result = std::async(std::launch::async, [this] { return done("stuck"); });
  // What the assistant starts has started once its helper wrote its number.
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (!std::filesystem::exists(log()) || !testing::read_file(log()).ends_with('\n')) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the assistant's helper never started";
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(clock.wait_for_reads(1)) << "the run never read its start";
  clock.set(2s);
  // The assistant and its helper ignore SIGTERM and sleep for minutes.
  ASSERT_EQ(result.wait_for(kWaitLimit), std::future_status::ready) << "not stopped";
  const AiFixDone run = result.get();
  EXPECT_TRUE(run.outcome.timed_out);
  EXPECT_FALSE(run.outcome.cancelled);
  EXPECT_EQ(run.outcome.code, -1);
  EXPECT_EQ(lines, std::vector<std::string>{"timed out after 1 s: stopping it"});
  const pid_t grandchild = std::stoi(testing::read_file(log()));
  EXPECT_TRUE(::kill(grandchild, 0) != 0 ||
              testing::read_file("/proc/" + std::to_string(grandchild) + "/stat").find(") Z") !=
                  std::string::npos);
  EXPECT_TRUE(runs.running.empty());
}

TEST_F(FixRunTest, ACancelEndsTheProcessGroupAndAnswersCancelled) {
  auto result = std::async(std::launch::async, [this] { return done("stuck", "cancel-me"); });
  while (!runs.running.cancel("cancel-me")) std::this_thread::sleep_for(5ms);
  const AiFixDone run = result.get();
  EXPECT_TRUE(run.outcome.cancelled);
  EXPECT_FALSE(run.outcome.timed_out);
  EXPECT_FALSE(runs.running.cancel("cancel-me"));
}

TEST_F(FixRunTest, StartsTheAssistantWithItsArgumentsInTheAppFolder) {
  ::setenv("PATH", ("/usr/bin:/bin:" + (sandbox.home() / ".local/bin").string()).c_str(), 1);
  std::filesystem::create_directories(sandbox.repo() / "app");
  const AiFixRequest request{
      .job = "j", .folder = sandbox.repo() / "app", .claude = claude(), .prompt = "do it"};
  ::setenv("FAKE_CLAUDE", "args", 1);
  ::setenv("FAKE_CLAUDE_LOG", log().c_str(), 1);
  ASSERT_TRUE(run_ai_fix(
                  request, [](const std::string&) {}, runs, limits)
                  .ok());
  const std::string home = sandbox.home().string();
  EXPECT_EQ(testing::read_file(log()),
            (sandbox.repo() / "app").string() + "\n/usr/bin:/bin:" + home + "/.local/bin:" + home +
                "/.claude/local:" + home + "/.npm-global/bin:" + home + "/.bun/bin:" + home +
                "/.volta/bin:/opt/homebrew/bin:/usr/local/bin\n"
                "-p\ndo it\n--output-format\nstream-json\n--verbose\n--permission-mode\n"
                "acceptEdits\n--allowedTools\nRead,Edit,Write,Grep,Glob\n--disallowedTools\n"
                "Bash,WebFetch,WebSearch,Task,Agent,NotebookEdit,KillShell,BashOutput\n");
}

TEST_F(FixRunTest, RefusesADirtyFolderAndAnythingButTheAssistant) {
  GitSandbox::write(sandbox.repo() / "left.txt", "x");
  const auto dirty = run("edit");
  ASSERT_TRUE(dirty.ok());
  EXPECT_EQ(result_to_json(dirty.value()).dump(),
            R"({"dirty":[{"path":"left.txt","status":"??"}],"refused":"dirty"})");
  std::filesystem::remove(sandbox.repo() / "left.txt");

  for (const std::filesystem::path& bad :
       {std::filesystem::path("claude"), sandbox.dir / "bin/sh"}) {
    const AiFixRequest request{.job = "j", .folder = sandbox.repo(), .claude = bad, .prompt = ""};
    const auto refused = run_ai_fix(
        request, [](const std::string&) {}, runs, limits);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "not the claude binary");
  }
  const AiFixRequest missing{
      .job = "j", .folder = sandbox.repo(), .claude = sandbox.dir / "claude", .prompt = ""};
  const auto failed = run_ai_fix(
      missing, [](const std::string&) {}, runs, limits);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().rfind("could not start: ", 0), 0u) << failed.error();
}

TEST_F(FixRunTest, AnswersTheChangesAndTheDiffAndAnUndoPutsEveryByteBack) {
  const AiFixDone run = done("edit", "edit-run");
  EXPECT_EQ(run.outcome.summary, "done editing");
  EXPECT_EQ(run.changes,
            (std::vector<GitChange>{{"a.txt", "M"}, {"empty.txt", "??"}, {"notes.md", "??"}}));
  EXPECT_NE(run.diff.find("-original\n+fixed\n"), std::string::npos) << run.diff;
  EXPECT_NE(run.diff.find("--- /dev/null\n+++ b/empty.txt\n\n--- /dev/null\n+++ b/notes.md\n"
                          "+one\n+two\n"),
            std::string::npos)
      << run.diff;
  EXPECT_EQ(result_to_json(run).at("note"),
            "Only changes inside the app folder are listed and undone; edits elsewhere in the "
            "repository are not.");

  const auto registered = runs.finished.take("edit-run");
  ASSERT_TRUE(registered);
  const auto undone = undo_ai_fix(*registered);
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value(), (std::vector<std::string>{"a.txt", "empty.txt", "notes.md"}));
  EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), "original\n");
  EXPECT_EQ(sandbox.git({"status", "--porcelain", "--untracked-files=all"}), "");
  EXPECT_FALSE(runs.finished.take("edit-run"));
}

// Names git must take literally, and white space at the end of a top folder's name beside a
// repository named as if it were trimmed. Each is the top folder and the app folder in it.
TEST(FixRunFolderNames, ShowsAndUndoesTheRunsEditsWhateverTheFoldersAreNamed) {
  for (const std::string name :
       {":(glob)x", ":x", "-x", "my:app", "a\tb", "a\nb", "proj ", "proj\n"}) {
    SCOPED_TRACE(name);
    GitSandbox sandbox(name);
    sandbox.commit({{name + "/a.txt", "original\n"}});
    testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
    const std::filesystem::path sibling = sandbox.dir / "proj";
    if (!std::filesystem::exists(sibling)) {
      std::filesystem::create_directories(sibling);
      ASSERT_TRUE(run_git(sibling, {"init", "-q"}).ok());
      GitSandbox::write(sibling / "theirs.txt", "the sibling's work\n");
    }
    ::setenv("FAKE_CLAUDE", "edit", 1);
    FixRuns runs;
    const AiFixRequest request{.job = "names",
                               .folder = sandbox.repo() / name,
                               .claude = sandbox.dir / "bin/claude",
                               .prompt = "fix it"};
    const auto result = run_ai_fix(request, [](const std::string&) {}, runs, {.poll = 10ms});
    ASSERT_TRUE(result.ok()) << result.error();
    const auto& run = std::get<AiFixDone>(result.value());
    EXPECT_EQ(run.changes, (std::vector<GitChange>{{name + "/a.txt", "M"},
                                                   {name + "/empty.txt", "??"},
                                                   {name + "/notes.md", "??"}}));
    EXPECT_NE(run.diff.find("-original\n+fixed\n"), std::string::npos) << run.diff;
    EXPECT_NE(run.diff.find("+++ b/" + name + "/notes.md\n+one\n+two\n"), std::string::npos)
        << run.diff;
    EXPECT_EQ(run.diff.find("sibling"), std::string::npos) << run.diff;

    const auto registered = runs.finished.take("names");
    ASSERT_TRUE(registered);
    const auto undone = undo_ai_fix(*registered);
    ASSERT_TRUE(undone.ok()) << undone.error();
    EXPECT_EQ(undone.value(),
              (std::vector<std::string>{name + "/a.txt", name + "/empty.txt", name + "/notes.md"}));
    EXPECT_EQ(testing::read_file(sandbox.repo() / name / "a.txt"), "original\n");
    EXPECT_EQ(sandbox.git({"status", "--porcelain", "--untracked-files=all"}), "");
    EXPECT_EQ(testing::read_file(sibling / "theirs.txt"), "the sibling's work\n");
  }
}

// The user's editor stays open while the assistant works: what the user changes meanwhile is
// listed, but the undo leaves it alone.
TEST_F(FixRunTest, AnUndoRestoresOnlyTheFilesTheRunWroteAndKeepsTheUsersWork) {
  sandbox.commit({{"x.txt", "original\n"}, {"notes.md", "notes\n"}});
  const auto gate_path = sandbox.dir / "gate";
  ASSERT_EQ(::mkfifo(gate_path.c_str(), 0600), 0);
  ::setenv("FAKE_CLAUDE_GATE", gate_path.c_str(), 1);
  auto result = std::async(std::launch::async, [this] { return done("edit-and-work-on", "own"); });
  Gate gate(gate_path);
  ASSERT_TRUE(gate.opened());
  // The assistant has edited x.txt once it reads its gate, and works on.
  GitSandbox::write(sandbox.repo() / "notes.md", "the user's note\n");
  GitSandbox::write(sandbox.repo() / "todo.md", "the user's list\n");
  gate.close();

  const AiFixDone run = result.get();
  EXPECT_EQ(run.changes,
            (std::vector<GitChange>{{"notes.md", "M"}, {"x.txt", "M"}, {"todo.md", "??"}}));
  EXPECT_EQ(run.undo_files, std::vector<std::string>{"x.txt"});
  EXPECT_EQ(result_to_json(run).at("undoFiles").dump(), R"(["x.txt"])");
  const auto registered = runs.finished.take("own");
  ASSERT_TRUE(registered);
  const auto undone = undo_ai_fix(*registered);
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value(), std::vector<std::string>{"x.txt"});
  EXPECT_EQ(testing::read_file(sandbox.repo() / "x.txt"), "original\n");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "notes.md"), "the user's note\n");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "todo.md"), "the user's list\n");
}

TEST_F(FixRunTest, ALargeCreatedFileIsCutInTheDiff) {
  const AiFixDone run = done("large");
  EXPECT_EQ(run.diff.size(), 199'999u + std::string("\n... (cut)").size());
  EXPECT_TRUE(run.diff.ends_with("xxx\n... (cut)"));
}

}  // namespace
}  // namespace fq::ai_fix
