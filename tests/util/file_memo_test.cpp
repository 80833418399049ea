/*
 * Checks when a memo of file contents answers from memory and when it reads the file again.
 * CountedMemo passes FileMemo a loader that counts its own calls, so a test can tell a kept answer
 * from a fresh read by the counter and not just by the text. The tests change files on disk, start
 * with a missing one, hold answers back through the settle time, and fill the memo past its
 * capacity.
 */
#include "util/file_memo.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_dir.hpp"

namespace fq::util {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::read_file;
using testing::write_file;

constexpr const char* kNoFile = "(no file)";

// A memo of file texts that counts the reads it makes.
struct CountedMemo {
  explicit CountedMemo(std::chrono::nanoseconds settle_time, std::size_t capacity = 8)
      : memo(capacity, settle_time) {}

  std::string text(const fs::path& file) {
    // The loader runs when the memo has no usable answer, and the result is copied out, so the
    // caller's string does not depend on what the memo later drops.
    return *memo.get(file, [this](const fs::path& path) {
      ++reads;
      // A missing file and a folder both give the marker text, which lets the memo hold an answer
      // for them too.
      return fs::is_regular_file(path) ? read_file(path) : std::string(kNoFile);
    });
  }

  FileMemo<std::string> memo;
  int reads = 0;
};

// Fixed times in the past make the tests independent of how finely the file system records time:
// 1s stands for one second after the start of 2020.
void set_modified(const fs::path& file, std::chrono::seconds since_2020) {
  fs::last_write_time(file,
                      fs::file_time_type::clock::from_sys(
                          std::chrono::sys_days{std::chrono::year{2020} / 1 / 1} + since_2020));
}

TEST(FileMemo, AFileChangedOnDiskIsReadAgain) {
  const struct {
    const char* change;
    std::function<void(const fs::path& file, const fs::path& dir)> make;
    std::string text;
  } cases[] = {
      {"rewritten in place, same size, another modification time",
       [](const fs::path& file, const fs::path&) {
         // "gamma" has five bytes like "alpha", so the size says nothing and the step from 1s to
         // 2s must reveal the change.
         write_file(file, "gamma");
         set_modified(file, 2s);
       },
       "gamma"},
      {"grown in place",
       [](const fs::path& file, const fs::path&) { write_file(file, "alphabet"); }, "alphabet"},
      {"replaced by a renamed file of the same size and time",
       [](const fs::path& file, const fs::path& dir) {
         // Size and modification time both match the old file here, so a memo that compared those
         // two alone would still answer "alpha".
         write_file(dir / "next", "delta");
         set_modified(dir / "next", 1s);
         fs::rename(dir / "next", file);
       },
       "delta"},
      {"removed", [](const fs::path& file, const fs::path&) { fs::remove(file); }, kNoFile},
      {"made a link to another file",
       [](const fs::path& file, const fs::path& dir) {
         write_file(dir / "other", "other");
         fs::remove(file);
         fs::create_symlink(dir / "other", file);
       },
       "other"},
      {"replaced by a folder",
       [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         fs::create_directory(file);
       },
       kNoFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    testing::TempDir dir;
    const fs::path file = dir / "data.json";
    write_file(file, "alpha");
    set_modified(file, 1s);
    CountedMemo files(0ns);
    ASSERT_EQ(files.text(file), "alpha");
    ASSERT_EQ(files.text(file), "alpha");
    ASSERT_EQ(files.reads, 1);  // kept: what follows would be answered from memory

    c.make(file, dir.path());
    EXPECT_EQ(files.text(file), c.text);
  }
}

TEST(FileMemo, AFileMissingAtFirstIsReadOnceItComes) {
  testing::TempDir dir;
  CountedMemo files(0ns);
  EXPECT_EQ(files.text(dir / "late.json"), kNoFile);
  write_file(dir / "late.json", "here");
  EXPECT_EQ(files.text(dir / "late.json"), "here");
  EXPECT_EQ(files.text(dir / "late.json"), "here");
  EXPECT_EQ(files.reads, 2);
}

TEST(FileMemo, AFileChangedWithinTheSettleTimeIsReadEveryTime) {
  testing::TempDir dir;
  write_file(dir / "fresh.json", "fresh");
  // The file was written moments ago, well within the hour, so its text is not yet trusted to stay
  // and each call reads again.
  CountedMemo files(1h);
  for (int read = 1; read <= 3; ++read) {
    EXPECT_EQ(files.text(dir / "fresh.json"), "fresh");
    EXPECT_EQ(files.reads, read);
  }
}

TEST(FileMemo, KeepsAtMostItsCapacityDroppingTheLongestUnused) {
  testing::TempDir dir;
  for (const char* name : {"a", "b", "c"}) write_file(dir / name, name);
  CountedMemo files(0ns, 2);
  files.text(dir / "a");
  files.text(dir / "b");
  // This answer comes from memory and makes "a" the more recently used, leaving "b" as the one to
  // drop when "c" arrives: three reads for four calls.
  files.text(dir / "a");
  files.text(dir / "c");  // drops "b"
  ASSERT_EQ(files.reads, 3);
  EXPECT_EQ(files.text(dir / "a"), "a");
  EXPECT_EQ(files.text(dir / "c"), "c");
  EXPECT_EQ(files.reads, 3);
  // Asked for last, since reading "b" again pushes another entry out of the two places.
  EXPECT_EQ(files.text(dir / "b"), "b");
  EXPECT_EQ(files.reads, 4);
}

}  // namespace
}  // namespace fq::util
