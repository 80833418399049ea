/*
 * Checks how paths and git's status output are judged and parsed, first on plain strings and then
 * through git_worktree_state in real repositories. That query finds the top folder, makes sure it
 * holds the app folder, and lists the changes below the app folder with paths relative to the top.
 * The failure tests break one of these steps at a time and tell them apart by the error text.
 */
#include "ai_fix/git_queries.hpp"

#include <gtest/gtest.h>

#include "support/git_sandbox.hpp"
#include "support/scoped_env.hpp"

namespace fq::ai_fix {
namespace {

using testing::GitSandbox;
using Changes = std::vector<GitChange>;

// Only a whole .. component climbs, so ..x and a/b.. pass while a/.. does not. A backslash counts
// as a separator too, and the colon in C:x or a:b is refused. A path of 1000 bytes passes and one
// of 1001 fails. Control characters are refused, including DEL and U+0085, whose UTF-8 form is the
// two bytes c2 85.
TEST(SafeRelativePath, RefusesWhatCouldLeaveTheFolderOrBeReadAsAnOption) {
  const struct {
    std::string path;
    bool safe;
  } rows[] = {
      {"src/app.json", true},
      {".x", true},
      {"..x", true},
      {"a/./b", true},
      {"a/b..", true},
      {std::string(1000, 'a'), true},
      {"", false},
      {std::string(1001, 'a'), false},
      {"-rf", false},
      {"/etc/passwd", false},
      {"\\share", false},
      {"C:x", false},
      {"a:b", false},
      {"..", false},
      {"a/../b", false},
      {"a\\..\\b", false},
      {"a/..", false},
      {"a\tb", false},
      {"a\x7f", false},
      {"a\xc2\x85", false},
  };
  for (const auto& row : rows) EXPECT_EQ(is_safe_relative_path(row.path), row.safe) << row.path;
}

// This check accepts names that is_safe_relative_path refuses, such as those with a colon, a tab,
// a leading dash or 1001 bytes, because git can list such files. A backslash is an ordinary
// character here, so it separates no .. component.
TEST(StaysInsideTop, RefusesOnlyWhatLeavesTheTopFolder) {
  const struct {
    std::string path;
    bool inside;
  } rows[] = {
      {"src/app.json", true},
      {":(glob)x/a.txt", true},
      {"-x/a.txt", true},
      {"my:app/a", true},
      {"a\tb/c", true},
      {"a\nb/c", true},
      {"x /a", true},
      {"..x/a", true},
      {"a\\..\\b", true},
      {std::string(1001, 'a'), true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"a/../b", false},
      {"a/..", false},
  };
  for (const auto& row : rows) EXPECT_EQ(stays_inside_top(row.path), row.inside) << row.path;
}

// An entry is two status letters, a space and a path, ended by a NUL; the s suffix keeps those
// NULs, where a plain literal would stop at the first. The first letter wins unless it is a space,
// so RM gives R. A rename or copy is followed by its source path, which has to be consumed or it
// would be read as an entry. Entries without a path are dropped.
TEST(PorcelainStatus, ReadsEachFieldAndSkipsTheSourceOfRenamesAndCopies) {
  using namespace std::string_literals;
  const struct {
    std::string output;
    Changes changes;
  } rows[] = {
      {""s, {}},
      {" M a.txt\0M  b.txt\0MM c.txt\0A  d.txt\0?? e/f.txt\0"s,
       {{"a.txt", "M"}, {"b.txt", "M"}, {"c.txt", "M"}, {"d.txt", "A"}, {"e/f.txt", "??"}}},
      {"R  new.txt\0old.txt\0 D gone.txt\0"s, {{"new.txt", "R"}, {"gone.txt", "D"}}},
      {"RM new.txt\0old.txt\0C  copy.txt\0orig.txt\0"s, {{"new.txt", "R"}, {"copy.txt", "C"}}},
      // A source path no longer than the status prefix is still the source, not an entry.
      {"R  long-name.txt\0ab\0?? x.md\0"s, {{"long-name.txt", "R"}, {"x.md", "??"}}},
      {"UU both.txt\0 T kind\0"s, {{"both.txt", "U"}, {"kind", "T"}}},
      {"?? \0 M\0M  a b.txt\0"s, {{"a b.txt", "M"}}},
      {"!! ignored\0"s, {{"ignored", "!!"}}},
  };
  for (const auto& row : rows) EXPECT_EQ(parse_porcelain_status(row.output), row.changes);
}

TEST(ChangesJson, KeepsTheListOrder) {
  EXPECT_EQ(changes_to_json({{"b", "M"}, {"a", "??"}}).dump(),
            R"([{"path":"b","status":"M"},{"path":"a","status":"??"}])");
}

class WorktreeStateTest : public ::testing::Test {
 protected:
  GitSandbox sandbox;
};

TEST_F(WorktreeStateTest, ListsTheChangesOfTheFolderAndBelowIt) {
  sandbox.commit({{"app/a.txt", "a\n"},
                  {"app/b.txt", "b\n"},
                  {"app/old.txt", "old\n"},
                  {"other/c.txt", "c\n"}});
  const auto clean = git_worktree_state(sandbox.repo() / "app");
  ASSERT_TRUE(clean.ok()) << clean.error();
  EXPECT_TRUE(clean.value().changes.empty());
  EXPECT_EQ(clean.value().top, std::filesystem::canonical(sandbox.repo()));

  GitSandbox::write(sandbox.repo() / "app/a.txt", "changed\n");
  GitSandbox::write(sandbox.repo() / "app/b.txt", "staged\n");
  sandbox.git({"add", "app/b.txt"});
  GitSandbox::write(sandbox.repo() / "app/new/deep/n.txt", "n\n");
  GitSandbox::write(sandbox.repo() / "app/added.txt", "+\n");
  sandbox.git({"add", "app/added.txt"});
  sandbox.git({"mv", "app/old.txt", "app/renamed.txt"});
  GitSandbox::write(sandbox.repo() / "other/c.txt", "outside the app folder\n");

  const auto state = git_worktree_state(sandbox.repo() / "app");
  ASSERT_TRUE(state.ok()) << state.error();
  // Tracked changes come sorted by path and untracked files last, so app/new/deep/n.txt follows
  // app/renamed.txt. The untracked file is named itself, not just its new folder, and app/old.txt
  // is missing because it is only the source of the rename.
  EXPECT_EQ(state.value().changes, (Changes{{"app/a.txt", "M"},
                                            {"app/added.txt", "A"},
                                            {"app/b.txt", "M"},
                                            {"app/renamed.txt", "R"},
                                            {"app/new/deep/n.txt", "??"}}));
}

TEST_F(WorktreeStateTest, OutsideARepositoryOrWithoutGitUndoNeedsGit) {
  const std::string message = "the app folder is not in a git repository: Undo needs git";
  const testing::TempDir outside;
  const auto state = git_worktree_state(outside.path());
  ASSERT_FALSE(state.ok());
  EXPECT_EQ(state.error(), message);

  // With an empty PATH git cannot be started, which git_worktree_state reports like a missing
  // repository; run_git below gives the start failure itself.
  const testing::ScopedEnv no_path("PATH", "");
  const auto without_git = git_worktree_state(sandbox.repo());
  ASSERT_FALSE(without_git.ok());
  EXPECT_EQ(without_git.error(), message);
  const auto started = run_git(sandbox.repo(), {"status"});
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.error().rfind("git: ", 0), 0u) << started.error();
}

// A top folder whose name ends in white space, beside one whose name is that name trimmed.
TEST(WorktreeState, TheTopFolderKeepsTheWhiteSpaceAtTheEndOfItsName) {
  // git ends the path it prints with a newline of its own, so trimming all white space would turn
  // each of these names into the sibling's. The sibling is a real repository with an untracked
  // file, so that mistake would show as a wrong top and a foreign change.
  for (const std::string name : {"proj ", "proj\n", "proj\t"}) {
    SCOPED_TRACE(name);
    GitSandbox sandbox(name);
    sandbox.commit({{"a.txt", "a\n"}});
    const std::filesystem::path sibling = sandbox.dir / "proj";
    std::filesystem::create_directories(sibling);
    ASSERT_TRUE(run_git(sibling, {"init", "-q"}).ok());
    GitSandbox::write(sibling / "theirs.txt", "the sibling's work\n");

    const auto state = git_worktree_state(sandbox.repo());
    ASSERT_TRUE(state.ok()) << state.error();
    EXPECT_EQ(state.value().top, std::filesystem::canonical(sandbox.repo()));
    EXPECT_TRUE(state.value().changes.empty());
  }
}

TEST_F(WorktreeStateTest, RefusesATopFolderThatDoesNotHoldTheAppFolder) {
  const testing::TempDir elsewhere;
  const std::string bin = (sandbox.dir / "bin").string();
  // This script comes first in PATH, answers rev-parse with a folder that does not hold the app
  // folder, and hands other commands to git by its full path; calling plain git would start the
  // script again.
  testing::write_script(sandbox.dir / "bin/git", "[ \"$2\" = rev-parse ] && { echo '" +
                                                     elsewhere.path().string() +
                                                     "'; exit 0; }\nexec /usr/bin/git \"$@\"\n");
  const testing::ScopedEnv path("PATH", (bin + ":/usr/bin:/bin").c_str());
  const auto state = git_worktree_state(sandbox.repo());
  ASSERT_FALSE(state.ok());
  EXPECT_EQ(state.error(), "git names the folder \"" + elsewhere.path().string() +
                               "\" as the repository, but it does not hold the app folder: "
                               "nothing is read or undone there");
}

TEST_F(WorktreeStateTest, AFailingStatusQueryGivesGitsTrimmedError) {
  sandbox.commit({{"a.txt", "a\n"}});
  // Finding the top folder does not need the index, so that step still works and the failure comes
  // from git status.
  GitSandbox::write(sandbox.repo() / ".git/index", "not an index");
  const auto state = git_worktree_state(sandbox.repo());
  ASSERT_FALSE(state.ok());
  EXPECT_EQ(state.error().rfind("git status: ", 0), 0u) << state.error();
  EXPECT_NE(state.error().find("index"), std::string::npos) << state.error();
  EXPECT_NE(state.error().back(), '\n');
}

}  // namespace
}  // namespace fq::ai_fix
