/*
 * Undoes simulated runs in real git repositories and checks both the returned lists and what is
 * left on disk. A typical test commits a base state, writes the run's edits, snapshots them with
 * record_left_files and calls undo_ai_fix. Where the user edits files later, the snapshot has to
 * be taken before that, because a file that no longer matches it is expected to be kept. Refusals
 * and failures must leave the working files as they were.
 */
#include "ai_fix/fix_undo.hpp"

#include <gtest/gtest.h>

#include "ai_fix/committed_since.hpp"
#include "ai_fix/fix_diff.hpp"
#include "support/git_sandbox.hpp"

namespace fq::ai_fix {
namespace {

using testing::GitSandbox;
using Paths = std::vector<std::string>;

// A run in the repository's top folder that left the changes as they are now.
AiFixRun left_by_run(const std::filesystem::path& top, const std::vector<GitChange>& changes) {
  // The fields are the app folder, the repository's top, the files as left and the commit at HEAD.
  // The snapshot describes the disk at this moment, so call this after the run's writes and before
  // any later ones.
  return {top, top, record_left_files(top, changes), head_commit(top)};
}

// The list of left files is empty and the folder is no repository, so a git query there would
// fail. Success shows that undo answers an empty run without relying on git.
TEST(FixUndo, ARunThatChangedNothingNeedsNoGit) {
  const testing::TempDir not_a_repository;
  AiFixRun run{not_a_repository.path(), not_a_repository.path(), {}};
  const auto undone = undo_ai_fix(run);
  ASSERT_TRUE(undone.ok());
  EXPECT_TRUE(undone.value().restored.empty());
}

TEST(FixUndo, DeletesOnlyCreatedFilesInsideTheTopFolder) {
  GitSandbox sandbox;
  sandbox.commit({{"src/a.txt", "a\n"}});
  GitSandbox::write(sandbox.repo() / "src/a.txt", "changed\n");
  GitSandbox::write(sandbox.repo() / "notes.md", "new\n");
  GitSandbox::write(sandbox.dir / "outside.txt", "keep\n");
  // Through this link up/outside.txt names the same file as outside.txt beside the repository.
  // Deleting by the joined path alone would reach out of the repository and remove it.
  std::filesystem::create_symlink(sandbox.dir.path(), sandbox.repo() / "up");
  std::filesystem::create_symlink(sandbox.dir / "outside.txt", sandbox.repo() / "link.txt");
  std::filesystem::create_directories(sandbox.repo() / "made/dir");

  AiFixRun run = left_by_run(sandbox.repo(), {{"notes.md", "??"},
                                              {"src/a.txt", "M"},
                                              {"gone.md", "A"},
                                              {"up/outside.txt", "??"},
                                              {"link.txt", "??"},
                                              {"made/dir", "??"}});
  const auto undone = undo_ai_fix(run);
  ASSERT_TRUE(undone.ok()) << undone.error();
  // src/a.txt comes first although it is listed second: the tracked file goes ahead of the created
  // ones, which keep their list order. up/outside.txt and made/dir are named as restored too,
  // although the file behind the link and the folder both stay.
  EXPECT_EQ(undone.value().restored,
            (Paths{"src/a.txt", "notes.md", "gone.md", "up/outside.txt", "link.txt", "made/dir"}));
  EXPECT_EQ(testing::read_file(sandbox.repo() / "src/a.txt"), "a\n");
  EXPECT_FALSE(std::filesystem::exists(sandbox.repo() / "notes.md"));
  // The link itself goes; nothing is followed out of the repository.
  EXPECT_FALSE(std::filesystem::is_symlink(sandbox.repo() / "link.txt"));
  EXPECT_EQ(testing::read_file(sandbox.dir / "outside.txt"), "keep\n");
  EXPECT_TRUE(std::filesystem::is_directory(sandbox.repo() / "made/dir"));
}

// HEAD has no never-committed.txt, so claiming it as modified makes git checkout fail. The
// surviving new.txt shows that nothing is deleted before the checkout has worked; the other order
// would lose created files and then report an error.
TEST(FixUndo, AFailedRestoreDeletesNothing) {
  GitSandbox sandbox;
  sandbox.commit({{"a.txt", "a\n"}});
  GitSandbox::write(sandbox.repo() / "new.txt", "new\n");
  AiFixRun run = left_by_run(sandbox.repo(), {{"never-committed.txt", "M"}, {"new.txt", "??"}});
  const auto undone = undo_ai_fix(run);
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
  // Neighbour edits from earlier rows stay in place, so in the second row the pattern a* would
  // match app1/x.txt as well as ab/x.txt, and both must be left out.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.app);
    GitSandbox::write(sandbox.repo() / row.neighbour / "x.txt", "the user's own work\n");
    GitSandbox::write(sandbox.repo() / row.app / "x.txt", "the assistant's edit\n");
    GitSandbox::write(sandbox.repo() / row.app / "new.txt", "created\n");

    const auto state = git_worktree_state(sandbox.repo() / row.app);
    ASSERT_TRUE(state.ok()) << state.error();
    // The app folder lies below the top here, so left_by_run does not fit. Paths in the changes
    // start at the top, which is why the snapshot is taken from there.
    AiFixRun run{sandbox.repo() / row.app, state.value().top,
                 record_left_files(state.value().top, state.value().changes),
                 head_commit(state.value().top)};
    EXPECT_EQ(state.value().changes,
              (std::vector<GitChange>{{row.app + "/x.txt", "M"}, {row.app + "/new.txt", "??"}}));
    const std::string diff = build_fix_diff(run.top, state.value().changes);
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

// Each file as the run left it, then as the user left it afterwards (none: not there).
TEST(FixUndo, KeepsEveryFileChangedAfterTheRun) {
  GitSandbox sandbox;
  sandbox.commit({{"edited.txt", "a\n"}, {"removed.txt", "r\n"}, {"same.txt", "s\n"}});
  const std::optional<std::string> gone;
  // Undo restores where the file still reads as the run left it. same.txt holds "run" both times,
  // so the committed "s" comes back; edited.txt went from "run" to "user", so "user" stays.
  const struct {
    std::string path;
    std::string status;
    std::optional<std::string> by_run;
    std::optional<std::string> by_user;
    std::optional<std::string> after_undo;
  } rows[] = {
      {"same.txt", "M", "run\n", "run\n", "s\n"},
      {"edited.txt", "M", "run\n", "user\n", "user\n"},
      {"removed.txt", "D", gone, "user\n", "user\n"},
      {"created.txt", "??", "run\n", "user\n", "user\n"},
      {"created-then-gone.txt", "??", "run\n", gone, gone},
  };
  std::vector<GitChange> changes;
  for (const auto& row : rows) {
    changes.push_back({row.path, row.status});
    // Removing first lets a row without by_run stand for a deletion; removing a path that does not
    // exist is no error.
    std::filesystem::remove(sandbox.repo() / row.path);
    if (row.by_run) GitSandbox::write(sandbox.repo() / row.path, *row.by_run);
  }
  AiFixRun run = left_by_run(sandbox.repo(), changes);
  for (const auto& row : rows) {
    std::filesystem::remove(sandbox.repo() / row.path);
    if (row.by_user) GitSandbox::write(sandbox.repo() / row.path, *row.by_user);
  }
  const auto undone = undo_ai_fix(run);
  ASSERT_TRUE(undone.ok()) << undone.error();
  // The user already deleted created-then-gone.txt, which is the state undo aims for, so it counts
  // as restored although it differs from the snapshot.
  EXPECT_EQ(undone.value().restored, (Paths{"same.txt", "created-then-gone.txt"}));
  EXPECT_EQ(undone.value().kept, (std::vector<KeptFile>{{"edited.txt", KeptWhy::changed_after},
                                                        {"removed.txt", KeptWhy::changed_after},
                                                        {"created.txt", KeptWhy::changed_after}}));
  for (const auto& row : rows) {
    const auto file = sandbox.repo() / row.path;
    EXPECT_EQ(std::filesystem::exists(file) ? std::optional(testing::read_file(file)) : gone,
              row.after_undo)
        << row.path;
  }
}

TEST(FixUndo, RefusesAPathThatLeavesTheRepositoryOrARepositoryThatMovedAndChangesNothing) {
  GitSandbox sandbox;
  sandbox.commit({{"app/a.txt", "a\n"}});
  GitSandbox::write(sandbox.repo() / "app/a.txt", "the run's edit\n");
  GitSandbox::write(sandbox.dir / "outside.txt", "keep\n");
  const std::filesystem::path app = sandbox.repo() / "app";
  const auto top = std::filesystem::canonical(sandbox.repo());
  // The first two rows put a valid path before the bad one, so the surviving edit shows that one
  // bad path stops the undo of the good one too. The third claims app as the top, while git finds
  // the repository one folder above it.
  struct {
    AiFixRun run;
    std::string error;
  } rows[] = {
      {{app, top, record_left_files(top, {{"app/a.txt", "M"}, {"../outside.txt", "??"}})},
       "git listed a path that leads out of the repository, ../outside.txt: nothing was undone"},
      {{app, top, record_left_files(top, {{"app/a.txt", "M"}, {"/etc/hostname", "M"}})},
       "git listed a path that leads out of the repository, /etc/hostname: nothing was undone"},
      {{app, app, record_left_files(top, {{"app/a.txt", "M"}})},
       "the app folder is no longer in the repository the run changed: nothing was undone"},
  };
  for (auto& row : rows) {
    const auto undone = undo_ai_fix(row.run);
    ASSERT_FALSE(undone.ok()) << row.error;
    EXPECT_EQ(undone.error(), row.error);
    EXPECT_EQ(testing::read_file(sandbox.repo() / "app/a.txt"), "the run's edit\n");
    EXPECT_EQ(testing::read_file(sandbox.dir / "outside.txt"), "keep\n");
  }
}

}  // namespace
}  // namespace fq::ai_fix
