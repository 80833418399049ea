/*
 * Builds small folder trees, takes a FolderCopy of one subfolder and asks it about paths. The
 * answer is the bytes a file had, that nothing was there, or unknown. Unknown is expected when the
 * folder was too large, when a link is in the way or when the path lies outside the folder, so
 * that absence is claimed only where the copy can vouch for it.
 */
#include "ai_fix/folder_copy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "support/git_sandbox.hpp"
#include "support/temp_dir.hpp"

namespace fq::ai_fix {
namespace {

namespace fs = std::filesystem;
using testing::GitSandbox;

// What the copy tells of a path: "unknown", "none" (nothing was there) or the file's bytes.
std::string told(const FolderCopy& copy, const std::string& path) {
  // A null from before means that no file was there, so knows has to be asked first to keep that
  // apart from a path the copy cannot speak for.
  if (!copy.knows(path)) return "unknown";
  const CopiedFile* file = copy.before(path);
  return file ? file->bytes : "none";
}

TEST(FolderCopy, KnowsASmallFolderWholeAndNothingOfALargeOneOrOneBehindALink) {
  const struct {
    std::string name;
    std::function<void(const fs::path& top)> make;
    FolderCopy::Limits limits;
    std::map<std::string, std::string> told;
  } rows[] = {
      {"no folder yet: every file in it is new",
       [](const fs::path&) {},
       {},
       {{"app/.ferroquill/review.json", "none"}, {"app/other.txt", "unknown"}}},
      {"files and folders",
       [](const fs::path& top) {
         // The path app/.ferroquill.json, asked for below, begins with the folder's name as text
         // but lies beside the folder, so it is unknown.
         GitSandbox::write(top / "app/.ferroquill/review.json", "mine\n");
         GitSandbox::write(top / "app/.ferroquill/demo/account.json", "demo\n");
       },
       {},
       {{"app/.ferroquill/review.json", "mine\n"},
        {"app/.ferroquill/demo/account.json", "demo\n"},
        {"app/.ferroquill/new.json", "none"},
        {"app/.ferroquill.json", "unknown"}}},
      {"more bytes than the limit",
       [](const fs::path& top) {
         // Two files of 5 bytes make 10 against a limit of 9. Even new.json, which was never
         // there, is then unknown rather than none, because the copy gives up as a whole.
         GitSandbox::write(top / "app/.ferroquill/a.json", "12345");
         GitSandbox::write(top / "app/.ferroquill/b.json", "67890");
       },
       {.bytes = 9, .entries = 10},
       {{"app/.ferroquill/a.json", "unknown"}, {"app/.ferroquill/new.json", "unknown"}}},
      {"more entries than the limit",
       [](const fs::path& top) {
         for (const char* name : {"a", "b", "c"})
           GitSandbox::write(top / "app/.ferroquill" / name, "x");
       },
       {.bytes = 100, .entries = 2},
       {{"app/.ferroquill/a", "unknown"}}},
      {"links inside",
       [](const fs::path& top) {
         GitSandbox::write(top / "app/.ferroquill/review.json", "mine\n");
         GitSandbox::write(top / "elsewhere/secret.json", "secret\n");
         // A name that is a link, or lies behind one, is unknown rather than none, while the plain
         // file beside the links is still copied.
         fs::create_directory_symlink(top / "elsewhere", top / "app/.ferroquill/linked");
         fs::create_symlink(top / "elsewhere/secret.json", top / "app/.ferroquill/link.json");
       },
       {},
       {{"app/.ferroquill/review.json", "mine\n"},
        {"app/.ferroquill/linked/secret.json", "unknown"},
        {"app/.ferroquill/link.json", "unknown"}}},
      {"the folder itself a link",
       [](const fs::path& top) {
         GitSandbox::write(top / "elsewhere/review.json", "theirs\n");
         fs::create_directories(top / "app");
         fs::create_directory_symlink(top / "elsewhere", top / "app/.ferroquill");
       },
       {},
       {{"app/.ferroquill/review.json", "unknown"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const testing::TempDir top;
    row.make(top.path());
    const FolderCopy copy = FolderCopy::take(top.path(), "app/.ferroquill", row.limits);
    for (const auto& [path, expected] : row.told) EXPECT_EQ(told(copy, path), expected) << path;
  }
}

TEST(FolderCopy, KeepsTheFilesMode) {
  const testing::TempDir top;
  GitSandbox::write(top / ".ferroquill/demo.json", "demo\n");
  ::chmod((top / ".ferroquill/demo.json").c_str(), 0600);
  const FolderCopy copy = FolderCopy::take(top.path(), ".ferroquill");
  ASSERT_TRUE(copy.before(".ferroquill/demo.json"));
  // The expected value holds permission bits only; the file type bits that stat also puts in
  // st_mode must not be in it.
  EXPECT_EQ(copy.before(".ferroquill/demo.json")->mode, 0600u);
}

}  // namespace
}  // namespace fq::ai_fix
