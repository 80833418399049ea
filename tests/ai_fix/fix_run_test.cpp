/*
 * Drives a whole fix against a real git repository with a shell script in the assistant's place:
 * the start, the lines passed on, the summary, the list of changes, the diff and the undo. The
 * script's behaviour is chosen through environment variables, which must be set before the run
 * starts because the child inherits them. Tests that act in the middle of a run put it on a second
 * thread and hold the script at a named pipe; a manual clock tests silence and time limits without
 * waiting them out. A finished run is kept under its job name until an undo takes it.
 */
#include "ai_fix/fix_run.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "ai_fix/fix_runs.hpp"
#include "ai_fix/fix_undo.hpp"
#include "ai_fix/folder_copy.hpp"
#include "ai_fix/line_channel.hpp"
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
review)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/review.json"}}]}}'
  printf '{"contact":"run"}\n' > .ferroquill/review.json ;;
review-and-more)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"a.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/review.json"}},{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/demo.json"}},{"type":"tool_use","name":"Write","input":{"file_path":"local.env"}}]}}'
  printf 'fixed\n' > a.txt
  printf '{"contact":"run"}\n' > .ferroquill/review.json
  printf '{"demo":"run"}\n' > .ferroquill/demo.json
  printf 'KEY=run\n' > local.env ;;
review-and-beside)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/review.json"}},{"type":"tool_use","name":"Write","input":{"file_path":"../local.env"}}]}}'
  printf '{"contact":"run"}\n' > .ferroquill/review.json
  printf 'KEY=run\n' > ../local.env ;;
edit-tell-and-wait)
  printf '%s\n' '{"type":"assistant","message":{"content":[{"type":"tool_use","id":"w1","name":"Edit","input":{"file_path":"a.txt"}}]}}'
  printf 'fixed\n' > a.txt
  printf '%s\n' '{"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"w1","content":"updated"}]}}'
  exec cat "$FAKE_CLAUDE_GATE" ;;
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

  // The returned function holds a pointer to this clock, so the clock must outlive the run that
  // reads it. The tests declare it before the run's future, whose destructor waits for the run to
  // end. The lock is needed because the run reads on its own thread.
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
    // Reset under the same lock as the new time, so that reads of the old time never count towards
    // wait_for_reads.
    reads_ = 0;
  }

  // Waits until the run read the time `count` times since it was last set. The run reads it
  // once a pass: after two reads it looked at the time set last in one whole pass.
  bool wait_for_reads(int count) {
    std::unique_lock lock(mutex_);
    // The wait itself uses real time, so a run that stops reading fails the test instead of
    // hanging it.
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
  // Opening a named pipe for writing blocks until someone opens it for reading. When the
  // constructor returns, the script has reached its cat, and everything it does before that is
  // done.
  explicit Gate(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_WRONLY)) {}
  ~Gate() { close(); }
  // A copy would close the same descriptor a second time.
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  bool opened() const { return fd_ >= 0; }
  // The line feed is added here because the run takes the assistant's output line by line. A
  // failed ASSERT leaves only this function, not the test that called it.
  void write(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    ASSERT_EQ(::write(fd_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void close() {
    // The exchange leaves -1 behind, so a close by the test followed by the destructor closes the
    // descriptor once.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
};

class FixRunTest : public ::testing::Test {
 protected:
  FixRunTest() {
    sandbox.commit({{"a.txt", "original\n"}});
    // The script and its log lie beside the repository, not in it; inside they would count as
    // uncommitted files and the run would be refused as dirty.
    testing::write_script(claude(), kFakeClaude);
  }

  std::filesystem::path claude() const { return sandbox.dir / "bin/claude"; }
  std::filesystem::path log() const { return sandbox.dir / "claude.log"; }

  // Blocks until the run has ended, so a test that wants to act meanwhile calls it through
  // std::async. The limits are read at the start: change them before the call.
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
    // A refused run is ok() as well but holds another alternative of the result, so this has to be
    // checked apart from errors.
    EXPECT_TRUE(std::holds_alternative<AiFixDone>(result.value()));
    return std::get<AiFixDone>(result.value());
  }

  // True as soon as at least this many lines came, false after the real-time wait limit, whatever
  // a manual clock shows.
  bool wait_for_lines(std::size_t count) {
    std::unique_lock lock(mutex);
    return lines_changed.wait_for(lock, kWaitLimit, [&] { return lines.size() >= count; });
  }

  // Returns a copy made under the lock, for looking at the lines while the run may still add some.
  std::vector<std::string> lines_so_far() {
    const std::scoped_lock lock(mutex);
    return lines;
  }

  GitSandbox sandbox;
  // Each test's own: a run another test left behind can neither be cancelled nor undone here.
  FixRuns runs;
  // The short poll keeps the tests quick. The two 10 s limits are measured in real time unless a
  // test sets its own clock.
  RunLimits limits{.poll = 10ms, .time_limit = 10s, .silence = 10s};
  std::mutex mutex;
  std::condition_variable lines_changed;
  std::vector<std::string> lines;
};

TEST_F(FixRunTest, PassesStreamTextsAndPlainLinesAndTakesTheLastResultAsSummary) {
  const AiFixDone run = done("stream");
  // The init message passes on nothing. A message with a tool use and a text becomes one line,
  // holding only the first line of the text. Of the two results the last one counts, and since its
  // value is the number 7 and not a text, "done" stands in for it.
  EXPECT_EQ(lines, (std::vector<std::string>{"Edit a.txt \u00B7 Fixing it", "plain words",
                                             "Changed a.txt", "done"}));
  EXPECT_EQ(run.outcome.summary, "done");
  EXPECT_EQ(run.outcome.code, 0);
  EXPECT_FALSE(run.outcome.cancelled);
  EXPECT_FALSE(run.outcome.timed_out);
  EXPECT_EQ(run.run_id, "job-1");
  // The script announced an edit of a.txt but never wrote the file: the changes are what really
  // differs in the folder, not what the assistant says.
  EXPECT_TRUE(run.changes.empty());
  EXPECT_EQ(run.diff, "");
}

// Exit code 3 is part of the answer and not an error of the run. Error output is used for the
// summary but not passed on as lines, which the second run shows by leaving the list empty.
TEST_F(FixRunTest, WithoutAResultTheSummaryIsTheLastFourPlainOrErrorLines) {
  const AiFixDone plain = done("plain");
  EXPECT_EQ(plain.outcome.code, 3);
  EXPECT_EQ(plain.outcome.summary, "three\nfour\nfive\nerr line");
  // Both runs report into the same list, so the first one's lines must go before the second is
  // checked.
  lines.clear();
  const AiFixDone errors = done("stderr");
  EXPECT_EQ(errors.outcome.summary, "e3\ne4\ne5\ne6");
  EXPECT_TRUE(lines.empty());
}

// The byte 0xFF never occurs in UTF-8. From that line on nothing counts, not even the valid result
// message at the end, so the summary falls back to the one plain line before it.
TEST_F(FixRunTest, OutputAfterALineThatIsNotUtf8IsNotPassedOn) {
  const AiFixDone run = done("invalid");
  EXPECT_EQ(lines, std::vector<std::string>{"first"});
  EXPECT_EQ(run.outcome.summary, "first");
}

TEST_F(FixRunTest, SilenceIsReportedAndAnyLineRestartsTheCount) {
  ManualClock clock;
  limits.now = clock.reader();
  // Far beyond the times set below, so that only the silence limit of 10 s can act.
  limits.time_limit = 1h;
  const auto gate_path = sandbox.dir / "gate";
  ASSERT_EQ(::mkfifo(gate_path.c_str(), 0600), 0);
  ::setenv("FAKE_CLAUDE_GATE", gate_path.c_str(), 1);
  auto result = std::async(std::launch::async, [this] { return done("gated"); });
  // Declared after the future, so it is destroyed first. If an assertion ends the test early, the
  // pipe closes, the script ends, and the future's destructor does not wait for a script that is
  // still reading.
  Gate gate(gate_path);
  ASSERT_TRUE(gate.opened());
  // The run must take its start time before the clock moves. Otherwise it would begin at 10 s and
  // see no silence at all.
  ASSERT_TRUE(clock.wait_for_reads(1)) << "the run never read its start";

  // Exactly 10 s without a line is already a whole silence.
  clock.set(10s);
  ASSERT_TRUE(wait_for_lines(1)) << "no report after a whole silence";
  clock.set(15s);
  gate.write("still busy");
  ASSERT_TRUE(wait_for_lines(2)) << "the line never came";
  // The line came at 15 s, so 24 s is only nine seconds of silence and the next report is due at
  // 25 s.
  clock.set(24s);
  ASSERT_TRUE(clock.wait_for_reads(2));
  EXPECT_EQ(lines_so_far().size(), 2u) << "reported before a whole silence after the line";
  clock.set(25s);
  ASSERT_TRUE(wait_for_lines(3)) << "no report a whole silence after the line";
  gate.close();

  const AiFixDone run = result.get();
  // The number in a report counts from the start of the run, not from the last line: the second
  // says 25 s although the silence lasted 10 s.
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
  // The shell creates the log before it writes to it, so the file's existence is not enough: the
  // line feed shows that the whole process number is there.
  while (!std::filesystem::exists(log()) || !testing::read_file(log()).ends_with('\n')) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the assistant's helper never started";
    std::this_thread::sleep_for(5ms);
  }
  // As with the silence, the run must have read its start before the clock jumps past the limit of
  // 1 s.
  ASSERT_TRUE(clock.wait_for_reads(1)) << "the run never read its start";
  clock.set(2s);
  // The assistant and its helper ignore SIGTERM and sleep for minutes.
  ASSERT_EQ(result.wait_for(kWaitLimit), std::future_status::ready) << "not stopped";
  const AiFixDone run = result.get();
  EXPECT_TRUE(run.outcome.timed_out);
  EXPECT_FALSE(run.outcome.cancelled);
  // The script never exits by itself, so there is no exit code to report and -1 takes its place.
  EXPECT_EQ(run.outcome.code, -1);
  // The message names the limit of 1 s, not the 2 s on the clock, and it comes once although the
  // run may go through more passes before everything has ended.
  EXPECT_EQ(lines, std::vector<std::string>{"timed out after 1 s: stopping it"});
  const pid_t grandchild = std::stoi(testing::read_file(log()));
  // The helper is gone when signal 0 finds no such process. It may also linger as a zombie until
  // its new parent collects it; the state letter follows the name's closing parenthesis in its
  // stat file, hence ") Z".
  EXPECT_TRUE(::kill(grandchild, 0) != 0 ||
              testing::read_file("/proc/" + std::to_string(grandchild) + "/stat").find(") Z") !=
                  std::string::npos);
  EXPECT_TRUE(runs.running.empty());
}

TEST_F(FixRunTest, ACancelEndsTheProcessGroupAndAnswersCancelled) {
  // The run enters its job name on the other thread at a moment the test cannot see, so the loop
  // below repeats the cancel until it finds the job.
  auto result = std::async(std::launch::async, [this] { return done("stuck", "cancel-me"); });
  while (!runs.running.cancel("cancel-me")) std::this_thread::sleep_for(5ms);
  const AiFixDone run = result.get();
  EXPECT_TRUE(run.outcome.cancelled);
  EXPECT_FALSE(run.outcome.timed_out);
  // Once the run has ended its name is no longer listed, and a late cancel finds nothing.
  EXPECT_FALSE(runs.running.cancel("cancel-me"));
}

// The script logs its working folder, its PATH and then one argument per line. The PATH set here
// already holds the home's .local/bin, so the expected one keeps it in place and gains only the
// install folders that were not listed.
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

// A dirty folder is an answer that lists the files in the way, whereas a wrong binary is an error.
// The path must be absolute and its file name must be claude: the bare name fails the first
// condition and bin/sh the second.
TEST_F(FixRunTest, RefusesADirtyFolderAndAnythingButTheAssistant) {
  GitSandbox::write(sandbox.repo() / "left.txt", "x");
  const auto dirty = run("edit");
  ASSERT_TRUE(dirty.ok());
  EXPECT_EQ(result_to_json(dirty.value()).dump(),
            R"({"dirty":[{"path":"left.txt","status":"??"}],"refused":"dirty"})");
  // The folder has to be clean again, or the cases below could be refused for this file instead.
  std::filesystem::remove(sandbox.repo() / "left.txt");

  for (const std::filesystem::path& bad :
       {std::filesystem::path("claude"), sandbox.dir / "bin/sh"}) {
    const AiFixRequest request{.job = "j", .folder = sandbox.repo(), .claude = bad, .prompt = ""};
    const auto refused = run_ai_fix(
        request, [](const std::string&) {}, runs, limits);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "not the claude binary");
  }
  // This path has the right form but no file behind it, so it passes the name check and fails only
  // when the process is started.
  const AiFixRequest missing{
      .job = "j", .folder = sandbox.repo(), .claude = sandbox.dir / "claude", .prompt = ""};
  const auto failed = run_ai_fix(
      missing, [](const std::string&) {}, runs, limits);
  ASSERT_FALSE(failed.ok());
  // Only the start of the message is compared, since the reason after it comes from the system.
  EXPECT_EQ(failed.error().rfind("could not start: ", 0), 0u) << failed.error();
}

TEST_F(FixRunTest, AnswersTheChangesAndTheDiffAndAnUndoPutsEveryByteBack) {
  const AiFixDone run = done("edit", "edit-run");
  EXPECT_EQ(run.outcome.summary, "done editing");
  // Tracked files come first and created ones after them, each group in order of name.
  EXPECT_EQ(run.changes,
            (std::vector<GitChange>{{"a.txt", "M"}, {"empty.txt", "??"}, {"notes.md", "??"}}));
  EXPECT_NE(run.diff.find("-original\n+fixed\n"), std::string::npos) << run.diff;
  // An empty created file shows its header and one blank line. The carriage return that notes.md
  // has after "one" does not appear in the diff.
  EXPECT_NE(run.diff.find("--- /dev/null\n+++ b/empty.txt\n\n--- /dev/null\n+++ b/notes.md\n"
                          "+one\n+two\n"),
            std::string::npos)
      << run.diff;
  EXPECT_EQ(result_to_json(run).at("note"),
            "Only changes inside the app folder are listed and undone; edits elsewhere in the "
            "repository are not.");

  // Taking the run removes it from the finished ones, so the same run cannot be undone twice; the
  // last check of this test relies on that.
  auto registered = runs.finished.take("edit-run");
  ASSERT_TRUE(registered);
  const auto undone = undo_ai_fix(*registered);
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value().restored, (std::vector<std::string>{"a.txt", "empty.txt", "notes.md"}));
  EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), "original\n");
  // An empty status shows that the created files were deleted, not just emptied, and that a.txt
  // matches its commit.
  EXPECT_EQ(sandbox.git({"status", "--porcelain", "--untracked-files=all"}), "");
  EXPECT_FALSE(runs.finished.take("edit-run"));
}

// Names git must take literally, and white space at the end of a top folder's name beside a
// repository named as if it were trimmed. Each is the top folder and the app folder in it.
TEST(FixRunFolderNames, ShowsAndUndoesTheRunsEditsWhateverTheFoldersAreNamed) {
  // Each name with how the diff's header names its created notes.md.
  const std::pair<std::string, std::string> names[] = {{":(glob)x", "b/:(glob)x/notes.md"},
                                                       {":x", "b/:x/notes.md"},
                                                       {"-x", "b/-x/notes.md"},
                                                       {"my:app", "b/my:app/notes.md"},
                                                       {"a\tb", "\"b/a\\tb/notes.md\""},
                                                       {"a\nb", "\"b/a\\nb/notes.md\""},
                                                       {"proj ", "b/proj /notes.md\t"},
                                                       {"proj\n", "\"b/proj\\n/notes.md\""}};
  for (const auto& [name, notes_header] : names) {
    SCOPED_TRACE(name);
    GitSandbox sandbox(name);
    sandbox.commit({{name + "/a.txt", "original\n"}});
    testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
    // For "proj " and "proj" with a line feed, trimming the top folder's name would lead git into
    // this neighbour. Its uncommitted file would then turn up among the changes, and an undo could
    // reach it.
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
    EXPECT_NE(run.diff.find("+++ " + notes_header + "\n+one\n+two\n"), std::string::npos)
        << run.diff;
    // The word occurs only in the neighbour's file, so finding it would mean that the wrong
    // repository was read.
    EXPECT_EQ(run.diff.find("sibling"), std::string::npos) << run.diff;

    auto registered = runs.finished.take("names");
    ASSERT_TRUE(registered);
    const auto undone = undo_ai_fix(*registered);
    ASSERT_TRUE(undone.ok()) << undone.error();
    EXPECT_EQ(undone.value().restored,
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
  // Started on a second thread because the script stops at the pipe after its edit; the test plays
  // the user in between.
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
  // The script reported a Read of notes.md and an Edit of x.txt by its absolute path. Reading
  // gives no claim to a file, and the absolute path is turned into one relative to the repository,
  // so only x.txt is the run's own.
  EXPECT_EQ(run.undo_files, std::vector<std::string>{"x.txt"});
  EXPECT_EQ(result_to_json(run).at("undoFiles").dump(), R"(["x.txt"])");
  auto registered = runs.finished.take("own");
  ASSERT_TRUE(registered);
  const auto undone = undo_ai_fix(*registered);
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value().restored, std::vector<std::string>{"x.txt"});
  EXPECT_EQ(testing::read_file(sandbox.repo() / "x.txt"), "original\n");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "notes.md"), "the user's note\n");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "todo.md"), "the user's list\n");
}

TEST_F(FixRunTest, ALargeCreatedFileIsCutInTheDiff) {
  const AiFixDone run = done("large");
  // The script writes 300,000 bytes. A diff over the limit of 200,000 keeps one byte less than the
  // limit, 199,999, and then the mark of ten bytes is added.
  EXPECT_EQ(run.diff.size(), 199'999u + std::string("\n... (cut)").size());
  EXPECT_TRUE(run.diff.ends_with("xxx\n... (cut)"));
}

// A repository of its own for each case, with the stand-in assistant in it.
struct FakeRepository {
  FakeRepository() {
    // The ignore rules are committed so that the .ferroquill folder and local.env never show in
    // git's status; changes to them must be found in another way.
    sandbox.commit({{"a.txt", "original\n"}, {".gitignore", ".ferroquill/\nlocal.env\n"}});
    testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
  }

  // Starts the run; the caller waits for its end.
  std::future<AiFixDone> start(const std::string& behaviour) {
    ::setenv("FAKE_CLAUDE", behaviour.c_str(), 1);
    return std::async(std::launch::async, [this] {
      const AiFixRequest request{.job = "run",
                                 .folder = sandbox.repo(),
                                 .claude = sandbox.dir / "bin/claude",
                                 .prompt = "fix it"};
      // Lines arrive on the run's thread and are handed over through the channel, from which the
      // test can take them in order while the run goes on.
      const auto result = run_ai_fix(request, [this](const std::string& line) { lines.push(line); },
                                     runs, {.poll = 10ms});
      // EXPECT only records a failure, so an empty result is returned instead of reading a value
      // that is not there.
      EXPECT_TRUE(result.ok()) << result.error();
      return result.ok() ? std::get<AiFixDone>(result.value()) : AiFixDone{};
    });
  }

  // Works once for each run, since taking it removes it. The confirmed paths are those the user
  // agrees to have overwritten although they were changed outside the run.
  UndoneFiles undo(const std::set<std::string>& confirmed = {}) {
    auto run = runs.finished.take("run");
    EXPECT_TRUE(run);
    if (!run) return {};
    const auto undone = undo_ai_fix(*run, confirmed);
    EXPECT_TRUE(undone.ok()) << undone.error();
    return undone.ok() ? undone.value() : UndoneFiles{};
  }

  // A missing file answers "(none)", so the rows can tell it from an empty one such as a kept
  // empty.txt.
  std::string read(const std::string& path) const {
    const auto file = sandbox.repo() / path;
    return std::filesystem::exists(file) ? testing::read_file(file) : "(none)";
  }

  GitSandbox sandbox;
  FixRuns runs;
  LineChannel lines;
};

using Paths = std::vector<std::string>;

// The app folder's .ferroquill folder is git-ignored and holds what the checks read: the run's
// writes there are listed and put back from the copy taken before the run; an ignored file
// elsewhere, or in a folder too large to copy, is named as not undoable and never as undone.
TEST(FixRunIgnoredFiles, AreListedAndPutBackFromTheCopyOrNamedAsNotUndoable) {
  const std::string mine = "{\"contact\":\"mine\"}\n";
  // In the second row demo.json is new, so its undo deletes it, while review.json gets its old
  // bytes back. The third row's padding alone fills the copy's byte limit, and the review file on
  // top exceeds it: without a copy the file is still listed as changed, but the diff shows nothing
  // of it and the undo keeps the run's version.
  const struct {
    std::string name;
    std::string behaviour;
    std::size_t padding;  // bytes of another file in .ferroquill
    std::vector<GitChange> changes;
    Paths undo_files;
    Paths not_undoable;
    std::string diff;  // what the diff shows of the ignored files
    Paths restored;
    std::vector<KeptFile> kept;
    std::map<std::string, std::string> after_undo;
  } rows[] = {
      {"only the review file",
       "review",
       0,
       {{".ferroquill/review.json", "!!"}},
       {".ferroquill/review.json"},
       {},
       "--- a/.ferroquill/review.json\n+++ b/.ferroquill/review.json\n"
       "-{\"contact\":\"mine\"}\n+{\"contact\":\"run\"}\n",
       {".ferroquill/review.json"},
       {},
       {{".ferroquill/review.json", mine}}},
      {"ignored files beside a tracked one",
       "review-and-more",
       0,
       {{"a.txt", "M"},
        {".ferroquill/demo.json", "!!"},
        {".ferroquill/review.json", "!!"},
        {"local.env", "!!"}},
       {"a.txt", ".ferroquill/demo.json", ".ferroquill/review.json"},
       {"local.env"},
       "--- /dev/null\n+++ b/.ferroquill/demo.json\n+{\"demo\":\"run\"}\n"
       "--- a/.ferroquill/review.json\n+++ b/.ferroquill/review.json\n"
       "-{\"contact\":\"mine\"}\n+{\"contact\":\"run\"}\n",
       {"a.txt", ".ferroquill/review.json", ".ferroquill/demo.json"},
       {{"local.env", KeptWhy::not_undoable}},
       {{"a.txt", "original\n"},
        {".ferroquill/review.json", mine},
        {".ferroquill/demo.json", "(none)"},
        {"local.env", "KEY=run\n"}}},
      {"a folder too large to copy",
       "review",
       FolderCopy::Limits{}.bytes,
       {{".ferroquill/review.json", "!!"}},
       {},
       {".ferroquill/review.json"},
       "",
       {},
       {{".ferroquill/review.json", KeptWhy::not_undoable}},
       {{".ferroquill/review.json", "{\"contact\":\"run\"}\n"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeRepository repository;
    GitSandbox::write(repository.sandbox.repo() / ".ferroquill/review.json", mine);
    // Two rows touch no local.env; in the other the run's new value must survive the undo, because
    // no earlier bytes are held to put back.
    GitSandbox::write(repository.sandbox.repo() / "local.env", "KEY=mine\n");
    if (row.padding > 0) {
      GitSandbox::write(repository.sandbox.repo() / ".ferroquill/cache.bin",
                        std::string(row.padding, 'x'));
    }
    const AiFixDone run = repository.start(row.behaviour).get();
    EXPECT_EQ(run.changes, row.changes);
    EXPECT_EQ(run.undo_files, row.undo_files);
    EXPECT_EQ(run.not_undoable, row.not_undoable);
    EXPECT_EQ(result_to_json(run).at("notUndoable"), nlohmann::json(row.not_undoable));
    // Git's diff of a.txt comes first; the file git never lists shows only when known.
    EXPECT_TRUE(run.diff.ends_with(row.diff)) << run.diff;
    // Neither the old nor the new content of local.env may reach the diff, even where the file is
    // named among the changes.
    EXPECT_EQ(run.diff.find("KEY="), std::string::npos) << run.diff;
    const UndoneFiles undone = repository.undo();
    EXPECT_EQ(undone.restored, row.restored);
    EXPECT_EQ(undone.kept, row.kept);
    for (const auto& [path, bytes] : row.after_undo)
      EXPECT_EQ(repository.read(path), bytes) << path;
  }
}

// An app folder below the top folder: its own .ferroquill is copied, and an ignored file beside
// it is outside what the run lists, like every other change there.
TEST(FixRunIgnoredFiles, OfAnAppFolderInsideTheRepositoryAreItsOwn) {
  // The script runs in app and writes one file in its .ferroquill folder and one at ../local.env,
  // which is the top folder's. Only the first may be listed.
  GitSandbox sandbox;
  sandbox.commit({{"app/a.txt", "original\n"}, {".gitignore", ".ferroquill/\nlocal.env\n"}});
  testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
  GitSandbox::write(sandbox.repo() / "app/.ferroquill/review.json", "{\"contact\":\"mine\"}\n");
  GitSandbox::write(sandbox.repo() / "local.env", "KEY=mine\n");
  ::setenv("FAKE_CLAUDE", "review-and-beside", 1);
  FixRuns runs;
  const AiFixRequest request{.job = "app",
                             .folder = sandbox.repo() / "app",
                             .claude = sandbox.dir / "bin/claude",
                             .prompt = "fix it"};
  const auto result = run_ai_fix(request, [](const std::string&) {}, runs, {.poll = 10ms});
  ASSERT_TRUE(result.ok()) << result.error();
  const auto& run = std::get<AiFixDone>(result.value());
  // The script named the file relative to app; the result names it relative to the top folder, as
  // git does.
  EXPECT_EQ(run.changes, (std::vector<GitChange>{{"app/.ferroquill/review.json", "!!"}}));
  EXPECT_EQ(run.undo_files, Paths{"app/.ferroquill/review.json"});
  // The file outside app is not even named as not undoable: that list is for changes inside the
  // app folder.
  EXPECT_EQ(run.not_undoable, Paths{});
  auto registered = runs.finished.take("app");
  ASSERT_TRUE(registered);
  const auto undone = undo_ai_fix(*registered);
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value().restored, Paths{"app/.ferroquill/review.json"});
  EXPECT_EQ(testing::read_file(sandbox.repo() / "app/.ferroquill/review.json"),
            "{\"contact\":\"mine\"}\n");
}

// The run's edit of a.txt and its created notes.md and empty.txt, then what the user committed
// before asking for the undo.
TEST(FixRunCommittedFiles, AreKeptByTheUndoAndNothingCommittedIsDeleted) {
  // A file is kept only if it was itself committed after the run. In the last row the user commits
  // a file of their own, and although the repository has a new commit, all three of the run's
  // files are still undone.
  const struct {
    std::string name;
    std::vector<std::string> committed;
    Paths restored;
    std::vector<KeptFile> kept;
    std::map<std::string, std::string> after_undo;
  } rows[] = {
      {"all of the run's files",
       {"a.txt", "notes.md", "empty.txt"},
       {},
       {{"a.txt", KeptWhy::committed},
        {"empty.txt", KeptWhy::committed},
        {"notes.md", KeptWhy::committed}},
       {{"a.txt", "fixed\n"}, {"notes.md", "one\r\ntwo\n"}, {"empty.txt", ""}}},
      {"only the created notes",
       {"notes.md"},
       {"a.txt", "empty.txt"},
       {{"notes.md", KeptWhy::committed}},
       {{"a.txt", "original\n"}, {"notes.md", "one\r\ntwo\n"}, {"empty.txt", "(none)"}}},
      {"a file of the user's only",
       {"other.txt"},
       {"a.txt", "empty.txt", "notes.md"},
       {},
       {{"a.txt", "original\n"}, {"notes.md", "(none)"}, {"other.txt", "the user's\n"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeRepository repository;
    // Waits for the end of the run; its result is not needed, because the undo finds the run by
    // its job name.
    repository.start("edit").get();
    GitSandbox::write(repository.sandbox.repo() / "other.txt", "the user's\n");
    // Only the row's files are staged, so the commit leaves the run's other changes uncommitted.
    // The "--" makes git take what follows as paths.
    std::vector<std::string> add{"add", "--"};
    add.insert(add.end(), row.committed.begin(), row.committed.end());
    repository.sandbox.git(add);
    repository.sandbox.git({"commit", "-q", "-m", "the user's commit"});
    const UndoneFiles undone = repository.undo();
    EXPECT_EQ(undone.restored, row.restored);
    EXPECT_EQ(undone.kept, row.kept);
    for (const auto& [path, bytes] : row.after_undo)
      EXPECT_EQ(repository.read(path), bytes) << path;
  }
}

// The assistant edits a.txt and reports the edit done, then works on until the test lets it
// end; meanwhile the user may edit a.txt too.
TEST(FixRunFilesChangedOutside, AreNamedAndKeptUnlessTheUserNamesThem) {
  // The user's edit comes after the assistant reported its own as done, so the file no longer
  // holds what the run left there. Unconfirmed, it stays as it is. Confirmed, it goes back to the
  // commit, and the user's line is lost with the run's.
  const struct {
    std::string name;
    bool user_edits;
    std::set<std::string> confirmed;
    Paths outside;
    Paths restored;
    std::vector<KeptFile> kept;
    std::string after_undo;
  } rows[] = {
      {"the user's edit, not named",
       true,
       {},
       {"a.txt"},
       {},
       {{"a.txt", KeptWhy::outside}},
       "fixed\nthe user's line\n"},
      {"the user's edit, named", true, {"a.txt"}, {"a.txt"}, {"a.txt"}, {}, "original\n"},
      {"no edit of the user's", false, {}, {}, {"a.txt"}, {}, "original\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeRepository repository;
    const auto gate_path = repository.sandbox.dir / "gate";
    ASSERT_EQ(::mkfifo(gate_path.c_str(), 0600), 0);
    ::setenv("FAKE_CLAUDE_GATE", gate_path.c_str(), 1);
    auto result = repository.start("edit-tell-and-wait");
    Gate gate(gate_path);
    ASSERT_TRUE(gate.opened());
    // Lines are taken in order: once this one is passed on, the edit's report was taken too.
    gate.write("working on");
    // Earlier lines, such as the one about the edit, are taken and dropped here. Editing before
    // the marker came could make the user's change look like part of the assistant's.
    while (auto line = repository.lines.wait_for_line(kWaitLimit)) {
      if (*line == "working on") break;
    }
    if (row.user_edits) {
      GitSandbox::write(repository.sandbox.repo() / "a.txt", "fixed\nthe user's line\n");
    }
    gate.close();
    const AiFixDone run = result.get();
    // A file changed outside still belongs to the run's undo files; the separate list of outside
    // files is what tells the user to confirm it.
    EXPECT_EQ(run.undo_files, Paths{"a.txt"});
    EXPECT_EQ(run.outside_files, row.outside);
    EXPECT_EQ(result_to_json(run).at("outsideFiles"), nlohmann::json(row.outside));
    const UndoneFiles undone = repository.undo(row.confirmed);
    EXPECT_EQ(undone.restored, row.restored);
    EXPECT_EQ(undone.kept, row.kept);
    EXPECT_EQ(repository.read("a.txt"), row.after_undo);
  }
}

}  // namespace
}  // namespace fq::ai_fix
