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

// A created file's header names it as git names a tracked one beside it: quoted C style where the
// name holds a line feed, a tab, a quote or a backslash, so that no name splits its header, a tab
// after a name with a space, and letters that are not ASCII as they are (git spells them in octal
// unless told not to).
TEST(FixDiff, NamesFilesInHeadersAsGitDoes) {
  const struct {
    std::string folder;
    std::string shown;  // "x.txt" stands for the file's name
  } rows[] = {
      {"ap\np", "\"b/ap\\np/x.txt\""},
      {"tab\there", "\"b/tab\\there/x.txt\""},
      {"say\"hi\"", "\"b/say\\\"hi\\\"/x.txt\""},
      {"back\\slash", "\"b/back\\\\slash/x.txt\""},
      {"bell\a", "\"b/bell\\a/x.txt\""},
      {"del\x7f", "\"b/del\\177/x.txt\""},
      {"two words", "b/two words/x.txt\t"},
      {"say \"hi\"", "\"b/say \\\"hi\\\"/x.txt\"\t"},
      {"\xC3\xA9t\xC3\xA9", "b/\xC3\xA9t\xC3\xA9/x.txt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    GitSandbox sandbox;
    sandbox.commit({{row.folder + "/x.txt", "a\n"}});
    GitSandbox::write(sandbox.repo() / row.folder / "x.txt", "A\n");
    GitSandbox::write(sandbox.repo() / row.folder / "new.txt", "n\n");
    const std::string diff = build_fix_diff(
        sandbox.repo(), {{row.folder + "/x.txt", "M"}, {row.folder + "/new.txt", "??"}});
    std::string created = row.shown;
    created.replace(created.find("x.txt"), 5, "new.txt");
    EXPECT_NE(diff.find("+++ " + row.shown + "\n"), std::string::npos) << diff;
    EXPECT_TRUE(diff.ends_with("--- /dev/null\n+++ " + created + "\n+n\n")) << diff;
  }
}

}  // namespace
}  // namespace fq::ai_fix
