/*
 * Covers replacing a file by way of a temporary one, and creating folders. The temporary path
 * follows from the target and the process id through atomic_temp_path, and the tests use that to
 * expect it in an error, plant a stale file there, or check that it is gone. An empty optional
 * from the write and folder helpers means success.
 */
#include "util/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "support/temp_dir.hpp"

namespace fq::util {
namespace {

using fq::testing::read_file;
using fq::testing::TempDir;

TEST(AtomicWrite, TemporaryNameReplacesTheExtension) {
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(atomic_temp_path("/c/work.json"), "/c/work.tmp-" + pid);
  EXPECT_EQ(atomic_temp_path("/c/work"), "/c/work.tmp-" + pid);
  // The leading dot of a hidden name starts no extension, so the name stays whole and the suffix
  // is added after it.
  EXPECT_EQ(atomic_temp_path("/c/.removed"), "/c/.removed.tmp-" + pid);
}

TEST(AtomicWrite, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto target = dir / "state.json";
  ASSERT_FALSE(write_file_atomic(target, "old"));
  ASSERT_FALSE(write_file_atomic(target, "new contents"));
  EXPECT_EQ(read_file(target), "new contents");
  EXPECT_FALSE(std::filesystem::exists(atomic_temp_path(target)));
}

TEST(AtomicWrite, MissingFolderNamesTheTemporaryPath) {
  TempDir dir;
  const auto target = dir / "nowhere" / "profile.json";
  const auto error = write_file_atomic(target, "x");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, atomic_temp_path(target).string() + ": No such file or directory (os error 2)");
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

TEST(AtomicWrite, PrivateFilesStayPrivateOverAStaleTemporaryFile) {
  TempDir dir;
  const auto target = dir / "key.json";
  // The stale file sits at the very path the writer will use, with mode 0666; the target must
  // still end up with 0600.
  fq::testing::write_file(atomic_temp_path(target), "stale");
  ::chmod(atomic_temp_path(target).c_str(), 0666);
  ASSERT_FALSE(write_file_atomic(target, "secret", 0600));
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicWrite, ConcurrentWritersOfOneTargetNeverMix) {
  TempDir dir;
  const auto target = dir / "shared.json";
  std::vector<std::thread> writers;
  for (char c = 'a'; c < 'a' + 8; ++c) {
    // The threads share one process id and so one temporary path for this target, which is where
    // their texts could mix. Each takes its letter by value because the loop goes on changing c.
    writers.emplace_back([&, c] {
      for (int i = 0; i < 50; ++i) ASSERT_FALSE(write_file_atomic(target, std::string(4096, c)));
    });
  }
  for (auto& writer : writers) writer.join();
  const std::string contents = read_file(target);
  ASSERT_EQ(contents.size(), 4096u);
  EXPECT_EQ(contents, std::string(4096, contents.front()));
}

TEST(EnsureDir, CreatesParentsAndReportsAFileInTheWay) {
  TempDir dir;
  EXPECT_FALSE(ensure_dir(dir / "a/b/c"));
  // Folders that already exist are no error.
  EXPECT_FALSE(ensure_dir(dir / "a/b/c"));
  fq::testing::write_file(dir / "file", "x");
  const auto error = ensure_dir(dir / "file" / "sub");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("(os error "), std::string::npos);
}

}  // namespace
}  // namespace fq::util
