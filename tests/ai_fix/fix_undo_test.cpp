#include "ai_fix/fix_undo.hpp"

#include <gtest/gtest.h>

#include "ai_fix/fix_diff.hpp"
#include "support/git_sandbox.hpp"

namespace fq::ai_fix {
namespace {

using testing::GitSandbox;
using Paths = std::vector<std::string>;

TEST(FixUndo, ARunThatChangedNothingNeedsNoGit) {
  const testing::TempDir not_a_repository;
  const auto undone = undo_ai_fix({not_a_repository.path(), {}});
  ASSERT_TRUE(undone.ok());
  EXPECT_TRUE(undone.value().empty());
}

TEST(FixUndo, DeletesOnlyCreatedFilesInsideTheTopFolder) {
  GitSandbox sandbox;
  sandbox.commit({{"src/a.txt", "a\n"}});
  GitSandbox::write(sandbox.repo() / "src/a.txt", "changed\n");
  GitSandbox::write(sandbox.repo() / "notes.md", "new\n");
  GitSandbox::write(sandbox.dir / "outside.txt", "keep\n");
  std::filesystem::create_symlink(sandbox.dir.path(), sandbox.repo() / "up");
  std::filesystem::create_symlink(sandbox.dir / "outside.txt", sandbox.repo() / "link.txt");
  std::filesystem::create_directories(sandbox.repo() / "made/dir");

  const auto undone = undo_ai_fix({sandbox.repo(),
                                   {{"notes.md", "??"},
                                    {"src/a.txt", "M"},
                                    {"gone.md", "A"},
                                    {"a:b", "M"},
                                    {"../outside.txt", "??"},
                                    {"up/outside.txt", "??"},
                                    {"link.txt", "??"},
                                    {"made/dir", "??"}}});
  ASSERT_TRUE(undone.ok()) << undone.error();
  EXPECT_EQ(undone.value(),
            (Paths{"src/a.txt", "notes.md", "gone.md", "up/outside.txt", "link.txt", "made/dir"}));
  EXPECT_EQ(testing::read_file(sandbox.repo() / "src/a.txt"), "a\n");
  EXPECT_FALSE(std::filesystem::exists(sandbox.repo() / "notes.md"));
  // The link itself goes; nothing is followed out of the repository.
  EXPECT_FALSE(std::filesystem::is_symlink(sandbox.repo() / "link.txt"));
  EXPECT_EQ(testing::read_file(sandbox.dir / "outside.txt"), "keep\n");
  EXPECT_TRUE(std::filesystem::is_directory(sandbox.repo() / "made/dir"));
}

TEST(FixUndo, AFailedRestoreDeletesNothing) {
  GitSandbox sandbox;
  sandbox.commit({{"a.txt", "a\n"}});
  GitSandbox::write(sandbox.repo() / "new.txt", "new\n");
  const auto undone =
      undo_ai_fix({sandbox.repo(), {{"never-committed.txt", "M"}, {"new.txt", "??"}}});
  ASSERT_FALSE(undone.ok());
  EXPECT_EQ(undone.error().rfind("git checkout: ", 0), 0u) << undone.error();
  EXPECT_TRUE(std::filesystem::exists(sandbox.repo() / "new.txt"));
}

// Folder names git would read as patterns, each beside a folder the pattern would match.
TEST(FixUndo, ShowsAndRestoresOnlyTheRunsPathsWhenFolderNamesLookLikePatterns) {
  const struct {
    std::string app;
    std::string neighbour;
  } rows[] = {{"app[12]", "app1"}, {"a*", "ab"}, {"a?", "ax"}};
  GitSandbox sandbox;
  for (const auto& row : rows) {
    sandbox.commit(
        {{row.app + "/x.txt", "committed\n"}, {row.neighbour + "/x.txt", "committed\n"}});
  }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.app);
    GitSandbox::write(sandbox.repo() / row.neighbour / "x.txt", "the user's own work\n");
    GitSandbox::write(sandbox.repo() / row.app / "x.txt", "the assistant's edit\n");
    GitSandbox::write(sandbox.repo() / row.app / "new.txt", "created\n");

    const auto state = git_worktree_state(sandbox.repo() / row.app);
    ASSERT_TRUE(state.ok()) << state.error();
    const AiFixRun run{state.value().top, state.value().changes};
    EXPECT_EQ(run.changes,
              (std::vector<GitChange>{{row.app + "/x.txt", "M"}, {row.app + "/new.txt", "??"}}));
    const std::string diff = build_fix_diff(run.top, run.changes);
    EXPECT_NE(diff.find("+the assistant's edit"), std::string::npos) << diff;
    EXPECT_EQ(diff.find("the user's own work"), std::string::npos) << diff;

    const auto undone = undo_ai_fix(run);
    ASSERT_TRUE(undone.ok()) << undone.error();
    EXPECT_EQ(testing::read_file(sandbox.repo() / row.app / "x.txt"), "committed\n");
    EXPECT_FALSE(std::filesystem::exists(sandbox.repo() / row.app / "new.txt"));
    EXPECT_EQ(testing::read_file(sandbox.repo() / row.neighbour / "x.txt"),
              "the user's own work\n");
  }
}

}  // namespace
}  // namespace fq::ai_fix
