/*
 * Runs the AI fix commands against a real git repository in a sandbox, with a shell script
 * standing in for the assistant. Environment variables pick what the script does, ai_fix_run
 * reports what changed and what can be undone, and ai_fix_undo takes the same job id to put files
 * back. Most expectations compare the answer's JSON text and then the files on disk, because an
 * undo must both do the right thing and name it. The cases cover refusals, progress, outside
 * changes, undos that stop, links and cancelling.
 */
#include "commands/fixes/fix_commands.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>

#include "ai_fix/committed_since.hpp"
#include "ai_fix/fix_runs.hpp"
#include "support/data_folder_app.hpp"
#include "support/git_sandbox.hpp"
#include "support/scoped_env.hpp"

namespace fq::commands {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::DataFolderApp;
using testing::GitSandbox;

// FAKE_CLAUDE selects the branch. A branch that writes files first prints a tool_use line naming
// them, as the real stream would, and a "result" line supplies the summary. Quotes like '"$PWD"'
// leave the single-quoted text so that the shell expands the variable. FAKE_CLAUDE_NAMES is split
// at spaces, so a name in it cannot contain one.
constexpr char kFakeClaude[] = R"(
case "$FAKE_CLAUDE" in
edit)
  echo '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"a.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":"notes.md"}}]}}'
  printf 'fixed\n' > a.txt
  printf 'new\n' > notes.md
  echo '{"type":"result","result":"Fixed a.txt"}' ;;
three-kinds)
  echo '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Edit","input":{"file_path":"x.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":"new.txt"}},{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/'"$FAKE_CLAUDE_NAME"'"}}]}}'
  printf 'fixed\n' > x.txt
  printf 'new\n' > new.txt
  printf '{"contact":"run"}\n' > ".ferroquill/$FAKE_CLAUDE_NAME" ;;
through-links)
  echo '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Write","input":{"file_path":".ferroquill/review.json"}},{"type":"tool_use","name":"Write","input":{"file_path":"'"$PWD"'/.ferroquill/sub/x.json"}}]}}'
  printf '{"contact":"run"}\n' > .ferroquill/review.json
  printf '{"x":"run"}\n' > .ferroquill/sub/x.json ;;
link-and-write)
  if [ -n "$FAKE_CLAUDE_LINK" ]; then rm -f "$FAKE_CLAUDE_LINK"; ln -s "$FAKE_CLAUDE_LINK_TO" "$FAKE_CLAUDE_LINK"; fi
  for name in $FAKE_CLAUDE_NAMES; do
    echo '{"type":"assistant","message":{"content":[{"type":"tool_use","name":"Write","input":{"file_path":"'"$name"'"}}]}}'
    printf 'run\n' > "$name"
  done ;;
stuck)
  sleep 30 ;;
esac
)";

class FixCommands : public ::testing::Test {
 protected:
  // Commits one tracked file and registers the repository as a project straight in the saved
  // state, under the id that run_args sends.
  FixCommands() {
    sandbox.commit({{"a.txt", "original\n"}});
    // The script is only written here. It stays off PATH until put_claude_on_path, so a test can
    // also check the answer without an assistant.
    testing::write_script(sandbox.dir / "bin/claude", kFakeClaude);
    state::Project project;
    project.id = "0123456789abcdef";
    project.path = sandbox.repo().string();
    project.name = "App";
    app.app.state.saved_state.lock()->projects.push_back(project);
    // A short poll keeps the tests quick, and both limits lie below the 30 seconds the "stuck"
    // branch sleeps.
    app.app.state.ai_fix_limits = {.poll = 10ms, .time_limit = 10s, .silence = 10s};
  }

  // Replaces PATH as a whole, with the sandbox's folder first so that the script is found before a
  // real claude. The system folders stay because the commands and the script need git and the
  // usual tools.
  void put_claude_on_path() {
    ::setenv("PATH", ((sandbox.dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  }

  // Carries an unknown member, "extra", and a null evidence text on purpose: the finding must
  // still be accepted, and the start-up answer later gives it back without these two.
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

  // The job given here comes back as the runId, which is the key for a later undo or cancel.
  json run_args(const std::string& job) const {
    return {{"projectId", "0123456789abcdef"}, {"finding", finding()}, {"job", job}};
  }

  // Declared before `app`, so it is built first and destroyed last: the repository outlives the
  // app that works in it.
  GitSandbox sandbox;
  DataFolderApp app;
};

// Asks three times while the surroundings get changed in between: no assistant on PATH, then an
// assistant and an untracked file, then no repository.
TEST_F(FixCommands, InfoReportsThePromptTheAssistantAndTheGitState) {
  ::setenv("PATH", "/usr/bin:/bin", 1);
  const auto info =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  ASSERT_TRUE(info.ok) << info.value;
  EXPECT_EQ(info.value["claude"], false);
  EXPECT_EQ(info.value["git"], true);
  EXPECT_EQ(info.value["gitError"], nullptr);
  EXPECT_EQ(info.value["dirty"], json::array());
  // With a null text the evidence line ends after the file and line number, "a.txt:1".
  EXPECT_NE(info.value["prompt"].get<std::string>().find("Evidence:\n- a.txt:1\n"),
            std::string::npos);

  // The same app has to notice the new PATH, so the search for the assistant cannot be remembered
  // from the first call.
  put_claude_on_path();
  GitSandbox::write(sandbox.repo() / "left.txt", "x");
  const auto dirty =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  EXPECT_EQ(dirty.value["claude"], true);
  EXPECT_EQ(dirty.value["dirty"].dump(), R"([{"path":"left.txt","status":"??"}])");

  // Only .git goes and the app folder stays, so the answer explains in gitError why an undo is
  // impossible.
  std::filesystem::remove_all(sandbox.repo() / ".git");
  const auto no_git =
      app.call("ai_fix_info", {{"projectId", "0123456789abcdef"}, {"finding", finding()}});
  EXPECT_EQ(no_git.value["git"], false);
  EXPECT_EQ(no_git.value["gitError"], "the app folder is not in a git repository: Undo needs git");
}

// No assistant is on PATH here, so the rows also fix the order of the checks: a bad job, a bad
// store and an unknown project are each reported before the missing assistant.
TEST_F(FixCommands, RefuseWhatCannotRun) {
  ::setenv("PATH", "/usr/bin:/bin", 1);
  json bad_store = run_args("j");
  bad_store["finding"]["store"] = "Play";
  json unknown = run_args("j");
  unknown["projectId"] = "ffffffffffffffff";
  // The 65 letters are refused for their length alone, since the job "j" gets past this check and
  // fails only at the assistant. The undo row shows that an id no run has used is an error, not an
  // empty success.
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
  // Kept out of the table because only part of the message is compared: a finding without a
  // required member already fails while the arguments are read.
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
  // The summary is the text of the script's "result" line, and the code is the script's exit
  // status.
  EXPECT_EQ(run.value["outcome"].dump(),
            R"({"cancelled":false,"code":0,"summary":"Fixed a.txt","timed_out":false})");
  EXPECT_EQ(run.value["changes"].dump(),
            R"([{"path":"a.txt","status":"M"},{"path":"notes.md","status":"??"}])");
  EXPECT_EQ(run.value["undoFiles"], json::array({"a.txt", "notes.md"}));
  std::vector<json> progress;
  // Keeps only what was sent to the main page under this event name, in the order sent.
  for (const auto& sent : app.app.shell->events()) {
    if (sent.event == "ai-fix" && sent.target == "main") progress.push_back(sent.payload);
  }
  // The two tool uses arrive in one assistant message and so make one progress line, joined by a
  // middle dot; the result text makes the second.
  EXPECT_EQ(progress,
            (std::vector<json>{{{"job", "fix-1"}, {"line", "Edit a.txt \u00B7 Write notes.md"}},
                               {{"job", "fix-1"}, {"line", "Fixed a.txt"}}}));

  const auto undone = app.call("ai_fix_undo", {{"runId", "fix-1"}});
  ASSERT_TRUE(undone.ok) << undone.value;
  // Compared as text, so the order of the members counts too. A file the run created is "restored"
  // by deleting it, which is why notes.md is in this list.
  EXPECT_EQ(undone.value.dump(), R"({"restored":["a.txt","notes.md"],"kept":[]})");
  EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), "original\n");
  EXPECT_FALSE(std::filesystem::exists(sandbox.repo() / "notes.md"));
  // The successful undo used the run up, so its id is now as unknown as one that never ran.
  EXPECT_EQ(app.call("ai_fix_undo", {{"runId", "fix-1"}}).value,
            DataFolderApp::error("no such AI fix run"));
}

// A file something else wrote too while the run worked goes back only when the page names it.
TEST_F(FixCommands, AnUndoPutsBackAFileChangedOutsideTheRunOnlyWhenNamed) {
  // The middle row confirms other.txt, which has the same effect as confirming nothing: a
  // confirmation counts only for the file it names.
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
  // Resolved first, because the sandbox's path may itself go through a link.
  const auto top = std::filesystem::canonical(sandbox.repo());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.dump());
    GitSandbox::write(sandbox.repo() / "a.txt", "the run's and the user's\n");
    // The run is built by hand, without an assistant. What it left is recorded after a.txt was
    // written, so the file on disk still matches the record when the undo looks at it.
    ai_fix::AiFixRun run{sandbox.repo(), top, ai_fix::record_left_files(top, {{"a.txt", "M"}}),
                         ai_fix::head_commit(top)};
    // The record holds a.txt alone, so front() is that file; the flag stands for a write by
    // something else during the run.
    run.left.front().changed_outside = true;
    app.app.state.ai_fix_runs.finished.add("outside", std::move(run));
    const auto undone = app.call("ai_fix_undo", row.args);
    ASSERT_TRUE(undone.ok) << undone.value;
    EXPECT_EQ(undone.value.dump(), row.answer);
    EXPECT_EQ(testing::read_file(sandbox.repo() / "a.txt"), row.after);
  }
}

// The run edits the tracked x.txt, creates new.txt and writes the ignored review file, which only
// the program's copy can put back.
class FixCommandsUndo : public FixCommands {
 protected:
  // Runs after the base constructor, so this is a second commit on top of a.txt. With .ferroquill
  // ignored, git holds no earlier version of the review file.
  FixCommandsUndo() {
    sandbox.commit({{"x.txt", "original\n"}, {".gitignore", ".ferroquill\n"}});
    put_claude_on_path();
    ::setenv("FAKE_CLAUDE", "three-kinds", 1);
  }

  // Gives "(none)" for an absent file, so one comparison can check either the contents or that the
  // file is gone.
  std::string read(const std::string& path) const {
    const auto file = sandbox.repo() / path;
    return std::filesystem::exists(file) ? testing::read_file(file) : "(none)";
  }
};

// Another git holds the index while the first undo works: it fails having changed nothing, and
// the run, with its copy, waits for the next try.
TEST_F(FixCommandsUndo, AnUndoThatFailsLeavesTheRunToUndoAgain) {
  ::setenv("FAKE_CLAUDE_NAME", "review.json", 1);
  // Has to exist before the run, because the copy the undo uses is taken from what was there
  // before.
  GitSandbox::write(sandbox.repo() / ".ferroquill/review.json", "{\"contact\":\"mine\"}\n");
  const auto run = app.call("ai_fix_run", run_args("fix-1"));
  ASSERT_TRUE(run.ok) << run.value;
  EXPECT_EQ(run.value["undoFiles"], json::array({"x.txt", "new.txt", ".ferroquill/review.json"}));

  const auto lock = sandbox.repo() / ".git/index.lock";
  // Git takes the lock by creating this file and gives up if it is already there, so an empty file
  // is enough to block the checkout.
  GitSandbox::write(lock, "");
  const auto failed = app.call("ai_fix_undo", {{"runId", "fix-1"}});
  ASSERT_FALSE(failed.ok);
  const std::string message = failed.value.value("message", "");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(message.rfind("git checkout: ", 0), 0u) << message;
  EXPECT_NE(message.find("index.lock"), std::string::npos) << message;
  // "data" lists what a failed undo had already put back, so it must be missing when nothing was.
  EXPECT_FALSE(failed.value.contains("data")) << "nothing was put back: " << failed.value;
  // All three files still hold what the run wrote: git's checkout comes first, and its failure
  // ends the undo before the copy is written back or the new file is deleted.
  EXPECT_EQ(read("x.txt"), "fixed\n");
  EXPECT_EQ(read("new.txt"), "new\n");
  EXPECT_EQ(read(".ferroquill/review.json"), "{\"contact\":\"run\"}\n");

  std::filesystem::remove(lock);
  const auto undone = app.call("ai_fix_undo", {{"runId", "fix-1"}});
  ASSERT_TRUE(undone.ok) << undone.value;
  // The order shows the steps of an undo: tracked files through git, then ignored files from the
  // copy, then deletion of new files. It differs from undoFiles, which had new.txt in second
  // place.
  EXPECT_EQ(undone.value.dump(),
            R"({"restored":["x.txt",".ferroquill/review.json","new.txt"],"kept":[]})");
  EXPECT_EQ(read("x.txt"), "original\n");
  EXPECT_EQ(read("new.txt"), "(none)");
  EXPECT_EQ(read(".ferroquill/review.json"), "{\"contact\":\"mine\"}\n");
  EXPECT_EQ(app.call("ai_fix_undo", {{"runId", "fix-1"}}).value,
            DataFolderApp::error("no such AI fix run"));
}

// The review file's name is too long for the temporary file its put-back writes beside it: the
// undo stops after git put x.txt back, says so, and a later undo counts x.txt as put back too.
TEST_F(FixCommandsUndo, AnUndoThatStopsPartWaySaysWhatItPutBack) {
  // On file systems that allow 255 bytes for a name, 250 letters fit for the file itself but leave
  // just 5 for whatever a temporary name adds.
  const std::string name = std::string(250, 'r');
  ::setenv("FAKE_CLAUDE_NAME", name.c_str(), 1);
  const std::string review = ".ferroquill/" + name;
  GitSandbox::write(sandbox.repo() / review, "{\"contact\":\"mine\"}\n");
  ASSERT_TRUE(app.call("ai_fix_run", run_args("fix-2")).ok);

  // The second attempt finds x.txt already in its original state, so it can name the file only if
  // the run remembers what the first attempt put back.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto failed = app.call("ai_fix_undo", {{"runId", "fix-2"}});
    ASSERT_FALSE(failed.ok);
    // The message starts with the path that stopped the undo, so the page can tell which file it
    // was.
    EXPECT_EQ(failed.value.value("message", "").rfind(review + ": ", 0), 0u) << failed.value;
    EXPECT_EQ(failed.value.value("data", json()).dump(), R"({"restored":["x.txt"]})") << attempt;
    EXPECT_EQ(read("x.txt"), "original\n");
    // Deleting new files is the last step, so an undo that stops at the review file leaves new.txt
    // in place.
    EXPECT_EQ(read("new.txt"), "new\n");
  }
  // With the review file gone, the disk no longer matches what the run left. The undo then keeps
  // it as "changedAfter" instead of trying to write it, and so gets as far as new.txt.
  std::filesystem::remove(sandbox.repo() / review);
  const auto undone = app.call("ai_fix_undo", {{"runId", "fix-2"}});
  ASSERT_TRUE(undone.ok) << undone.value;
  // x.txt is listed although an earlier attempt put it back: the answer covers the run as a whole,
  // not just this call.
  EXPECT_EQ(undone.value.dump(), R"({"restored":["x.txt","new.txt"],"kept":[{"path":")" + review +
                                     R"(","why":"changedAfter"}]})");
  EXPECT_EQ(read("new.txt"), "(none)");
}

// A page loaded anew learns from its start-up answer which runs still wait for their undo, with
// what each would put back: after the run, after an undo that stopped part way (what it put back
// named), and no longer once an undo took the run.
TEST_F(FixCommandsUndo, APageLoadedAnewIsToldTheRunsWaitingForTheirUndo) {
  // The long name is used again to make the first undo stop after x.txt.
  const std::string name = std::string(250, 'r');
  ::setenv("FAKE_CLAUDE_NAME", name.c_str(), 1);
  const std::string review = ".ferroquill/" + name;
  GitSandbox::write(sandbox.repo() / review, "{\"contact\":\"mine\"}\n");
  const auto run = app.call("ai_fix_run", run_args("fix-3"));
  ASSERT_TRUE(run.ok) << run.value;
  // A missing member would come back as null, which differs from the empty list, so the last check
  // also proves that the member is there. Converting to json leaves the order of members out of
  // the comparison.
  const auto waiting = [this] {
    const auto start = app.call("page_start");
    EXPECT_TRUE(start.ok) << start.value;
    return json(start.value.value("undoableFixRuns", nlohmann::ordered_json()));
  };
  // `run` is exactly what ai_fix_run answered, so a page that was reloaded can show the run as the
  // first page did. "extra" and the null evidence text are no longer in the finding.
  json expected = json::array({{{"projectId", "0123456789abcdef"},
                                {"finding",
                                 {{"rule", "r-1"},
                                  {"guideline", "4.0"},
                                  {"store", "apple"},
                                  {"title", "Title"},
                                  {"fix", "Fix it"},
                                  {"skill", "privacy"},
                                  {"evidence", json::array({{{"file", "a.txt"}, {"line", 1}}})}}},
                                {"run", run.value},
                                {"putBack", json::array()}}});
  EXPECT_EQ(waiting(), expected);

  ASSERT_FALSE(app.call("ai_fix_undo", {{"runId", "fix-3"}}).ok);
  // The file put back moves from one list to the other: x.txt leaves undoFiles and appears in
  // putBack, while the two files not reached stay to be undone.
  expected[0]["run"]["undoFiles"] = json::array({"new.txt", review});
  expected[0]["putBack"] = json::array({"x.txt"});
  EXPECT_EQ(waiting(), expected);

  std::filesystem::remove(sandbox.repo() / review);
  ASSERT_TRUE(app.call("ai_fix_undo", {{"runId", "fix-3"}}).ok);
  // The review file was kept, not restored, yet the run is gone: an undo that answers without an
  // error ends the wait.
  EXPECT_EQ(waiting(), json::array());
}

// The assistant writes ".ferroquill/review.json" by a relative name and ".ferroquill/sub/x.json"
// by an absolute one, and a link in the repository leads each write or one of them out of it:
// such a write is named, never undone, and nothing behind the link is touched.
TEST_F(FixCommandsUndo, WritesThroughALinkAreNamedAsNotUndoable) {
  // The rows differ in how much lies behind the link: the whole tool folder in the first, only its
  // "sub" folder in the second, where review.json remains an ordinary file that can be restored.
  const struct {
    std::string name;
    std::string link;  // in the repository, to the outside folder
    std::string undo_files;
    std::string not_undoable;
    std::string undone;
    std::map<std::string, std::string> after_undo;
  } rows[] = {
      {"the tool folder is a link",
       ".ferroquill",
       R"([])",
       R"([".ferroquill/review.json",".ferroquill/sub/x.json"])",
       R"({"restored":[],"kept":[{"path":".ferroquill/review.json","why":"notUndoable"},)"
       R"({"path":".ferroquill/sub/x.json","why":"notUndoable"}]})",
       {{"outside/review.json", "{\"contact\":\"run\"}\n"},
        {"outside/sub/x.json", "{\"x\":\"run\"}\n"}}},
      {"a folder in it is a link",
       ".ferroquill/sub",
       R"([".ferroquill/review.json"])",
       R"([".ferroquill/sub/x.json"])",
       R"({"restored":[".ferroquill/review.json"],)"
       R"("kept":[{"path":".ferroquill/sub/x.json","why":"notUndoable"}]})",
       {{"repo/.ferroquill/review.json", "{\"contact\":\"mine\"}\n"},
        {"outside/x.json", "{\"x\":\"run\"}\n"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto outside = sandbox.dir / "outside";
    // Both rows share one sandbox, so the last row's files and link go first. For a link,
    // remove_all removes the link itself and not what it leads to.
    std::filesystem::remove_all(outside);
    std::filesystem::remove_all(sandbox.repo() / ".ferroquill");
    // When the whole tool folder is the link, the script's write to .ferroquill/sub needs this
    // folder on the other side.
    std::filesystem::create_directories(outside / "sub");
    std::filesystem::create_directories(sandbox.repo() / ".ferroquill");
    GitSandbox::write(sandbox.repo() / ".ferroquill/review.json", "{\"contact\":\"mine\"}\n");
    // Makes room for the link. In the first row this also deletes the review file just written, so
    // nothing of the user's is behind the link; in the second there is nothing to delete, which is
    // not an error.
    std::filesystem::remove_all(sandbox.repo() / row.link);
    std::filesystem::create_directory_symlink(outside, sandbox.repo() / row.link);

    ::setenv("FAKE_CLAUDE", "through-links", 1);
    const auto run = app.call("ai_fix_run", run_args("linked"));
    ASSERT_TRUE(run.ok) << run.value;
    // The same for both rows: x.json was announced with an absolute path but is listed relative to
    // the repository, and its path is not resolved through the link.
    EXPECT_EQ(run.value["changes"].dump(), R"([{"path":".ferroquill/review.json","status":"!!"},)"
                                           R"({"path":".ferroquill/sub/x.json","status":"!!"}])");
    EXPECT_EQ(run.value["undoFiles"].dump(), row.undo_files);
    EXPECT_EQ(run.value["notUndoable"].dump(), row.not_undoable);

    // In the first row nothing can be restored, but the undo still succeeds and gives the reason
    // for each file it kept.
    const auto undone = app.call("ai_fix_undo", {{"runId", "linked"}});
    ASSERT_TRUE(undone.ok) << undone.value;
    EXPECT_EQ(undone.value.dump(), row.undone);
    // Behind the link the run's text must still be there; in the repository the user's text must
    // be back.
    for (const auto& [path, bytes] : row.after_undo) {
      EXPECT_EQ(testing::read_file(sandbox.dir / path), bytes) << path;
    }
  }
}

// The app folder star-run beside tide-notes in one repository, with the shared folder tracked
// and every .ferroquill ignored. Wherever a link in star-run leads (out of the repository, into
// tide-notes' ignored folder, into the tracked shared folder, or as a file the assistant replaced
// by a link), a write through it is named by the name the assistant used, as not undoable, and
// the undo leaves what lies behind the link as the run left it.
TEST_F(FixCommands, WritesThroughALinkAreNamedWhereverItLeads) {
  // A relative target counts from the folder that holds the link, not from star-run. So
  // .ferroquill/sub with "../../shared" starts in star-run/.ferroquill and ends in the
  // repository's shared folder.
  struct Link {
    std::string path;  // in star-run
    std::string to;
  };
  const struct {
    std::string name;
    // Each row sets one of the two: a link that is there before the assistant starts, or one the
    // script itself puts in place of a file before writing through it.
    std::optional<Link> before_run;
    std::optional<Link> by_run;
    std::string names;  // what the assistant writes, from star-run
    // Paths here count from the top of the repository, so review.json, which the assistant names
    // from star-run, appears with "star-run/" in front. "!!" is git's mark for an ignored file and
    // "T" for a tracked file whose type changed, here from file to link.
    std::string changes;
    std::string undo_files;
    std::string not_undoable;
    std::string undone;
    std::map<std::string, std::string> after_undo;  // from the sandbox's folder
  } rows[] = {
      {"out of the repository",
       Link{".ferroquill", "../../outside"},
       std::nullopt,
       ".ferroquill/review.json",
       R"([{"path":"star-run/.ferroquill/review.json","status":"!!"}])",
       R"([])",
       R"(["star-run/.ferroquill/review.json"])",
       R"({"restored":[],"kept":[{"path":"star-run/.ferroquill/review.json","why":"notUndoable"}]})",
       {{"outside/review.json", "run\n"}}},
      {"an ignored folder of another app folder",
       Link{".ferroquill", "../tide-notes/.ferroquill"},
       std::nullopt,
       ".ferroquill/review.json",
       R"([{"path":"star-run/.ferroquill/review.json","status":"!!"}])",
       R"([])",
       R"(["star-run/.ferroquill/review.json"])",
       R"({"restored":[],"kept":[{"path":"star-run/.ferroquill/review.json","why":"notUndoable"}]})",
       {{"repo/tide-notes/.ferroquill/review.json", "run\n"}}},
      {"a tracked folder elsewhere in the repository",
       Link{".ferroquill/sub", "../../shared"},
       std::nullopt,
       ".ferroquill/review.json .ferroquill/sub/x.json",
       R"([{"path":"star-run/.ferroquill/review.json","status":"!!"},)"
       R"({"path":"star-run/.ferroquill/sub/x.json","status":"!!"}])",
       R"(["star-run/.ferroquill/review.json"])",
       R"(["star-run/.ferroquill/sub/x.json"])",
       R"({"restored":["star-run/.ferroquill/review.json"],)"
       R"("kept":[{"path":"star-run/.ferroquill/sub/x.json","why":"notUndoable"}]})",
       {{"repo/star-run/.ferroquill/review.json", "mine\n"}, {"repo/shared/x.json", "run\n"}}},
      {"a tracked file replaced by a link",
       std::nullopt,
       Link{"notes.md", "../shared/x.json"},
       "notes.md",
       R"([{"path":"star-run/notes.md","status":"T"}])",
       R"([])",
       R"(["star-run/notes.md"])",
       R"({"restored":[],"kept":[{"path":"star-run/notes.md","why":"notUndoable"}]})",
       {{"repo/shared/x.json", "run\n"}}},
      {"an ignored file replaced by a link",
       std::nullopt,
       Link{".ferroquill/review.json", "../../shared/x.json"},
       ".ferroquill/review.json",
       R"([{"path":"star-run/.ferroquill/review.json","status":"!!"}])",
       R"([])",
       R"(["star-run/.ferroquill/review.json"])",
       R"({"restored":[],"kept":[{"path":"star-run/.ferroquill/review.json","why":"notUndoable"}]})",
       {{"repo/shared/x.json", "run\n"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a repository of its own, separate from the fixture's, so links and commits do
    // not carry over.
    GitSandbox repository;
    repository.commit({{".gitignore", ".ferroquill\n"},
                       {"star-run/notes.md", "notes\n"},
                       {"shared/x.json", "mine\n"}});
    const auto star_run = repository.repo() / "star-run";
    // Written before a link is placed. Where .ferroquill itself becomes the link this file is
    // removed again; where only "sub" does, it stays and the undo has to bring back "mine".
    GitSandbox::write(star_run / ".ferroquill/review.json", "mine\n");
    GitSandbox::write(repository.repo() / "tide-notes/.ferroquill/review.json", "mine\n");
    std::filesystem::create_directories(repository.dir / "outside");
    if (row.before_run) {
      std::filesystem::remove_all(star_run / row.before_run->path);
      std::filesystem::create_symlink(row.before_run->to, star_run / row.before_run->path);
    }
    testing::write_script(repository.dir / "bin/claude", kFakeClaude);
    const std::string bin = (repository.dir / "bin").string() + ":/usr/bin:/bin";
    // These need names: an unnamed object would be destroyed at the end of its own statement,
    // before the run starts.
    const testing::ScopedEnv path("PATH", bin.c_str());
    const testing::ScopedEnv behaviour("FAKE_CLAUDE", "link-and-write");
    const testing::ScopedEnv names("FAKE_CLAUDE_NAMES", row.names.c_str());
    // An empty value makes the script skip its linking step, which tests for a non-empty name.
    const testing::ScopedEnv link("FAKE_CLAUDE_LINK", row.by_run ? row.by_run->path.c_str() : "");
    const testing::ScopedEnv link_to("FAKE_CLAUDE_LINK_TO",
                                     row.by_run ? row.by_run->to.c_str() : "");
    // Points the registered project at this row's star-run. Its id stays the same, so run_args
    // still finds it.
    app.app.state.saved_state.lock()->projects.front().path = star_run.string();

    const auto run = app.call("ai_fix_run", run_args("linked"));
    ASSERT_TRUE(run.ok) << run.value;
    EXPECT_EQ(run.value["changes"].dump(), row.changes);
    EXPECT_EQ(run.value["undoFiles"].dump(), row.undo_files);
    EXPECT_EQ(run.value["notUndoable"].dump(), row.not_undoable);

    const auto undone = app.call("ai_fix_undo", {{"runId", "linked"}});
    ASSERT_TRUE(undone.ok) << undone.value;
    EXPECT_EQ(undone.value.dump(), row.undone);
    // The text behind the link is still the run's: the undo neither restored nor deleted anything
    // through it.
    for (const auto& [path, bytes] : row.after_undo) {
      EXPECT_EQ(testing::read_file(repository.dir / path), bytes) << path;
    }
    // The link itself must survive as well, even one the run made in place of a tracked file,
    // because the whole path counts as not undoable.
    for (const auto& made : {row.before_run, row.by_run}) {
      if (made) {
        EXPECT_TRUE(std::filesystem::is_symlink(star_run / made->path)) << made->path;
      }
    }
  }
}

TEST_F(FixCommands, JobCancelStopsARunningAssistant) {
  put_claude_on_path();
  ::setenv("FAKE_CLAUDE", "stuck", 1);
  // Started with invoke, not app.call, so the test can go on while the assistant sleeps. The loop
  // below waits until the run is registered, since a cancel sent earlier would find no such job.
  auto run = app.app.shell->invoke("main", "ai_fix_run", run_args("slow"));
  while (app.app.state.ai_fix_runs.running.empty()) std::this_thread::sleep_for(5ms);
  const auto cancelled = app.call("job_cancel", {{"job", "slow"}});
  EXPECT_EQ(cancelled.value, true);
  // The answer is fetched only after the shell reports it ready, so a run that never ends fails
  // here instead of blocking in get().
  ASSERT_TRUE(app.app.shell->run_until_ready(run));
  const auto answer = run.get();
  ASSERT_TRUE(answer.ok) << answer.value;
  // Cancelling is an outcome of the run and not an error: the command answers ok and says so in
  // this member.
  EXPECT_EQ(answer.value["outcome"]["cancelled"], true);
}

}  // namespace
}  // namespace fq::commands
