#include "ai_fix/fix_diff.hpp"

#include <gtest/gtest.h>

#include "support/git_sandbox.hpp"

namespace fq::ai_fix {
namespace {

using testing::GitSandbox;

TEST(CutDiff, KeepsWholeCharactersBelowTheLimit) {
  const std::string cut = "\n... (cut)";
  const struct {
    std::string diff;
    std::size_t limit;
    std::string kept;
  } rows[] = {
      {std::string(200'000, 'a'), kDiffLimit, std::string(200'000, 'a')},
      {std::string(200'001, 'a'), kDiffLimit, std::string(199'999, 'a') + cut},
      {"abcdef", 5, "abcd" + cut},
      // "é" starts at byte 3 and would end past byte 4: it goes whole.
      {"abc\xc3\xa9z", 5, "abc" + cut},
      {"ab\xc3\xa9zz", 5, "ab\xc3\xa9" + cut},
  };
  for (const auto& row : rows) EXPECT_EQ(cut_diff(row.diff, row.limit), row.kept);
}

TEST(FixDiff, ShowsTrackedChangesThenCreatedFilesButNothingBehindALink) {
  GitSandbox sandbox;
  sandbox.commit({{"a.txt", "a\n"}, {"b:c.txt", "b\n"}});
  GitSandbox::write(sandbox.repo() / "a.txt", "A\n");
  GitSandbox::write(sandbox.repo() / "b:c.txt", "B\n");
  GitSandbox::write(sandbox.repo() / "new.txt", "x\n\ny");
  GitSandbox::write(sandbox.dir / "secret.txt", "secret\n");
  std::filesystem::create_symlink(sandbox.dir / "secret.txt", sandbox.repo() / "link.txt");
  std::filesystem::create_symlink(sandbox.dir.path(), sandbox.repo() / "up");

  const std::string diff = build_fix_diff(sandbox.repo(), {{"a.txt", "M"},
                                                           {"b:c.txt", "M"},
                                                           {"new.txt", "??"},
                                                           {"link.txt", "??"},
                                                           {"up/secret.txt", "??"}});
  EXPECT_NE(diff.find("-a\n+A\n"), std::string::npos) << diff;
  // Paths go to git literally: a ":" in a name is no pattern.
  EXPECT_NE(diff.find("+++ b/b:c.txt\n@@ -1 +1 @@\n-b\n+B\n"), std::string::npos) << diff;
  EXPECT_TRUE(
      diff.ends_with("--- /dev/null\n+++ b/new.txt\n+x\n+\n+y\n"
                     "--- /dev/null\n+++ b/link.txt\n\n"
                     "--- /dev/null\n+++ b/up/secret.txt\n\n"))
      << diff;
}

}  // namespace
}  // namespace fq::ai_fix
