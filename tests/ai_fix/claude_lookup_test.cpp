/*
 * Checks how the list of folders searched for the assistant is built from a PATH and a home
 * folder, and which file the search then picks. The first test passes both in as values and
 * touches no files. The second sets real environment variables and changes one thing at a time, so
 * each expectation shows one step of the order of preference.
 */
#include "ai_fix/claude_lookup.hpp"

#include <gtest/gtest.h>

#include "support/git_sandbox.hpp"
#include "support/scoped_env.hpp"

namespace fq::ai_fix {
namespace {

using Dirs = std::vector<std::filesystem::path>;

TEST(ClaudeSearchDirs, KeepsPathAsItIsAndAddsInstallFoldersNotListed) {
  const Dirs extras_without_home{"/opt/homebrew/bin", "/usr/local/bin"};
  // Duplicates inside PATH stay, but an install folder PATH already lists is not appended again:
  // "/usr/local/bin:rel" gains only /opt/homebrew/bin.
  const struct {
    std::optional<std::string> path;
    std::optional<std::filesystem::path> home;
    Dirs dirs;
  } rows[] = {
      {std::nullopt, std::nullopt, extras_without_home},
      {"/b:/a:/b", std::nullopt, {"/b", "/a", "/b", "/opt/homebrew/bin", "/usr/local/bin"}},
      {"/usr/local/bin:rel", std::nullopt, {"/usr/local/bin", "rel", "/opt/homebrew/bin"}},
      {"/h/.local/bin",
       "/h",
       {"/h/.local/bin", "/h/.claude/local", "/h/.npm-global/bin", "/h/.bun/bin", "/h/.volta/bin",
        "/opt/homebrew/bin", "/usr/local/bin"}},
  };
  for (const auto& row : rows) EXPECT_EQ(claude_search_dirs(row.path, row.home), row.dirs);
  EXPECT_EQ(join_search_path({"/a", "/b"}), "/a:/b");
  // A name with a colon would read back as two folders, so the join gives nothing.
  EXPECT_EQ(join_search_path({"/a", "/b:c"}), std::nullopt);
}

TEST(FindClaude, TakesTheFirstExecutableAndPrefersHomeOverUserProfile) {
  const testing::TempDir dir;
  std::filesystem::create_directories(dir / "empty");
  // Its folder is on PATH, yet a file that cannot be executed must be passed over.
  testing::GitSandbox::write(dir / "plain/claude", "not executable");
  testing::write_script(dir / "home/.local/bin/claude", "");
  testing::write_script(dir / "profile/.local/bin/claude", "");
  const testing::ScopedEnv path(
      "PATH", ((dir / "empty").string() + ":" + (dir / "plain").string()).c_str());
  const testing::ScopedEnv home("HOME", (dir / "home").c_str());
  const testing::ScopedEnv profile("USERPROFILE", (dir / "profile").c_str());
  EXPECT_EQ(find_claude(), dir / "home/.local/bin/claude");
  ::unsetenv("HOME");
  EXPECT_EQ(find_home_dir(), dir / "profile");
  EXPECT_EQ(find_claude(), dir / "profile/.local/bin/claude");
  // PATH comes before the home folders, so this script now wins over the profile's.
  testing::write_script(dir / "empty/claude", "");
  EXPECT_EQ(find_claude(), dir / "empty/claude");
}

}  // namespace
}  // namespace fq::ai_fix
