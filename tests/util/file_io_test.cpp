/*
 * Runs the file helpers against real files, links, pipes and folders in a fresh temporary folder
 * per test, then checks white-space trimming on plain strings. The writing, copying and folder
 * helpers return an optional error text, so an empty result means success and EXPECT_FALSE on it
 * expects success. Bounded reads return a FileBytes instead, holding the bytes or an error. Many
 * tests plant an obstacle first, call one helper, and then look at both the result and what is
 * left on disk, since a refusal must also leave the neighbouring files as they were.
 */
#include "util/file_io.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"
#include "util/white_space.hpp"

namespace fq::util {

namespace {

using fq::testing::read_file;
using fq::testing::TempDir;

TEST(AtomicWrite, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto target = dir / "state.json";
  ASSERT_FALSE(write_file_atomic(target, "old"));
  ASSERT_FALSE(write_file_atomic(target, "new contents"));
  EXPECT_EQ(read_file(target), "new contents");
  // Counting the entries of the folder finds a leftover under whatever name the writer chose; the
  // one entry expected is the target itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(AtomicWrite, MissingFolderNamesTheFolder) {
  TempDir dir;
  const auto target = dir / "nowhere" / "profile.json";
  const auto error = write_file_atomic(target, "x");
  ASSERT_TRUE(error);
  // The message names the parent folder, not the target, and the write does not create that
  // folder.
  EXPECT_EQ(*error, (dir / "nowhere").string() + ": No such file or directory (os error 2)");
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

// Whatever sits at the target or at the name earlier versions used for the temporary file, the
// target ends up a plain file with exactly the mode asked for, and nothing a link points at is
// written.
TEST(AtomicWrite, LinksAndStaleFilesNeverReceiveTheBytes) {
  // For process 42 this is "key.tmp-42": the extension of key.json gives way to the process id, so
  // the name can be worked out before the write and something planted there.
  const std::string old_temp_name = "key.tmp-" + std::to_string(::getpid());
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& victim)>
        plant;
  };
  const std::vector<Case> cases = {
      {"a link at the old temporary name",
       [&](const auto& dir, const auto& victim) {
         std::filesystem::create_symlink(victim, dir / old_temp_name);
       }},
      {"a stale open file at the old temporary name",
       [&](const auto& dir, const auto&) {
         // The wide mode is set after the file exists, so a writer that reused this file would
         // hand 0666 on to the target and fail the mode check below.
         fq::testing::write_file(dir / old_temp_name, "stale");
         ::chmod((dir / old_temp_name).c_str(), 0666);
       }},
      {"the target swapped for a link",
       [](const auto& dir, const auto& victim) {
         std::filesystem::create_symlink(victim, dir / "key.json");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto victim = dir / "victim";
    fq::testing::write_file(victim, "precious");
    ::chmod(victim.c_str(), 0644);
    // Planting comes before the write, so the writer meets the obstacle already in place.
    c.plant(dir.path(), victim);
    ASSERT_FALSE(write_file_atomic(dir / "key.json", "secret", 0600));
    EXPECT_EQ(read_file(victim), "precious");
    struct stat info {};
    // lstat looks at the entry itself. With stat, a link left at the target would be followed to
    // the victim, which is a regular file, and the next check would pass wrongly.
    ASSERT_EQ(::lstat((dir / "key.json").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask drops the file type bits and leaves the permissions for comparison.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(read_file(dir / "key.json"), "secret");
  }
}

// What a kill between the temporary file and its rename leaves goes; anything else of a like
// name stays, and so does every file a link points at.
TEST(AtomicWrite, UnfinishedReplacementsOfTheTargetAloneAreRemoved) {
  TempDir dir;
  const auto target = dir / "state.json";
  ASSERT_FALSE(write_file_atomic(target, "saved"));
  const auto victim = dir / "victim";
  fq::testing::write_file(victim, "theirs");
  // The pattern is a dot, the target's file name, ".tmp-" and sixteen lower-case hexadecimal
  // digits. The entries kept below each break one part of it or are not regular files.
  const std::vector<std::string> left = {".state.json.tmp-0123456789abcdef",
                                         ".state.json.tmp-fedcba9876543210"};
  for (const std::string& name : left) fq::testing::write_file(dir / name, "{}");
  const std::vector<std::string> kept = {
      ".state.json.tmp-0123456789ABCDEF",   // not a name we make
      ".state.json.tmp-0123456789abcde",    // one digit short
      ".state.json.tmp-0123456789abcdef0",  // one too many
      "state.json.tmp-0123456789abcdef",    // not hidden
      ".other.json.tmp-0123456789abcdef",   // another target's
      ".state.json.tmp-1111111111111111",   // a link
      ".state.json.tmp-2222222222222222",   // a folder
  };
  // The order of the list matters: entries 0 to 4 become plain files, entry 5 a link and entry 6 a
  // folder. A new plain name has to go before the link, and these indexes must move with it.
  for (std::size_t i = 0; i < 5; ++i) fq::testing::write_file(dir / kept[i], "{}");
  std::filesystem::create_symlink(victim, dir / kept[5]);
  std::filesystem::create_directory(dir / kept[6]);

  // The result is the number of files removed, here 2.
  EXPECT_EQ(remove_unfinished_replacements(target), left.size());
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const std::string& name : kept) {
    // symlink_status reports on the link itself, so the check asks whether the entry is still
    // there and not whether its destination is.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / name))) << name;
  }
  EXPECT_EQ(read_file(target), "saved");
  EXPECT_EQ(read_file(victim), "theirs");
  // A missing folder counts as nothing to remove, giving 0 and no exception.
  EXPECT_EQ(remove_unfinished_replacements(dir / "missing" / "state.json"), 0u);
}

// In a folder of files named by the user (credential profiles), those of every target go.
TEST(AtomicWrite, UnfinishedReplacementsOfEveryTargetInAFolderAreRemoved) {
  TempDir dir;
  // In the third name the target is itself "x.tmp-y", so an earlier ".tmp-" must not be taken for
  // the start of the id; the last sixteen digits are.
  const std::vector<std::string> left = {".demo-app-store.json.tmp-0123456789abcdef",
                                         ".a.tmp-fedcba9876543210",
                                         ".x.tmp-y.tmp-0123456789abcdef"};
  const std::vector<std::string> kept = {
      "demo-app-store.json",
      ".tmp-0123456789abcdef",                // no target
      ".demo.json.tmp-0123456789ABCDEF",      // not a name we make
      ".demo.json.tmp-0123456789abcde",       // one digit short
      "demo.json.tmp-0123456789abcdef",       // not hidden
      ".demo.json.tmp-0123456789abcdef.bak",  // something after the id
      ".demo.json.tmp-1111111111111111",      // a link
      ".demo.json.tmp-2222222222222222",      // a folder
  };
  for (const std::string& name : left) fq::testing::write_file(dir / name, "{}");
  // Entries 0 to 5 are plain files; 6 and 7 become the link and the folder, so the list order and
  // these indexes belong together.
  for (std::size_t i = 0; i < 6; ++i) fq::testing::write_file(dir / kept[i], "{}");
  std::filesystem::create_symlink(dir / kept[0], dir / kept[6]);
  std::filesystem::create_directory(dir / kept[7]);

  EXPECT_EQ(remove_unfinished_replacements_in(dir.path()), left.size());
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / name))) << name;
  }
  EXPECT_EQ(remove_unfinished_replacements_in(dir / "missing"), 0u);
}

TEST(PrivateDir, NewFoldersAreTheUsersAloneAndExistingOnesStay) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  // Both missing levels are made by one call, and the loop below checks that the parent "a" gets
  // 0700 just as the last folder does.
  ASSERT_FALSE(ensure_private_dir(dir / "a/b"));
  for (const auto& folder : {dir / "a", dir / "a/b"}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  // The top folder was set to 0755 before the call, so this shows that an existing ancestor keeps
  // its mode.
  struct stat info {};
  ASSERT_EQ(::stat(dir.path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  fq::testing::write_file(dir / "file", "x");
  // A plain file stands where a parent folder is needed; the error carries the full path asked
  // for, not that of the file in the way.
  EXPECT_EQ(ensure_private_dir(dir / "file" / "sub"),
            (dir / "file" / "sub").string() + ": Not a directory (os error 20)");
}

TEST(AtomicWrite, ConcurrentWritersOfOneTargetNeverMix) {
  TempDir dir;
  const auto target = dir / "shared.json";
  std::vector<std::thread> writers;
  // Eight writers, "a" to "h", each replace the target 50 times with 4096 copies of their own
  // letter, which makes 400 replacements racing for one name.
  for (char c = 'a'; c < 'a' + 8; ++c) {
    // The letter is captured by value because the loop changes c while the threads run; the target
    // is shared by reference and outlives them thanks to the joins below.
    writers.emplace_back([&, c] {
      // A failed ASSERT returns from this lambda alone, so one writer stops while the others go
      // on.
      for (int i = 0; i < 50; ++i) ASSERT_FALSE(write_file_atomic(target, std::string(4096, c)));
    });
  }
  for (auto& writer : writers) writer.join();
  const std::string contents = read_file(target);
  ASSERT_EQ(contents.size(), 4096u);
  // Which writer comes last is left open. The text must merely be uniform: its first letter
  // repeated 4096 times, with no part from another writer.
  EXPECT_EQ(contents, std::string(4096, contents.front()));
}

TEST(EnsureDir, CreatesParentsAndReportsAFileInTheWay) {
  TempDir dir;
  EXPECT_FALSE(ensure_dir(dir / "a/b/c"));
  // The second call finds the folders in place and must still succeed.
  EXPECT_FALSE(ensure_dir(dir / "a/b/c"));
  fq::testing::write_file(dir / "file", "x");
  const auto error = ensure_dir(dir / "file" / "sub");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("(os error "), std::string::npos);
}

using fq::testing::write_file;

TEST(ExclusiveFiles, NeverReplaceAnExistingTarget) {
  const TempDir dir;
  write_file(dir / "from", "new");
  write_file(dir / "kept", "old");
  // The expected text has no path in front, unlike the errors of write_file_atomic and
  // ensure_private_dir.
  EXPECT_EQ(copy_file_exclusive(dir / "from", dir / "kept"), "File exists (os error 17)");
  EXPECT_EQ(rename_exclusive(dir / "from", dir / "kept"), "File exists (os error 17)");
  EXPECT_EQ(read_file(dir / "kept"), "old");

  // Both refusals above must have left "from" in place, or this copy would have no source. The
  // copy keeps its source, and the rename after it takes it away.
  EXPECT_EQ(copy_file_exclusive(dir / "from", dir / "copy"), std::nullopt);
  EXPECT_EQ(read_file(dir / "copy"), "new");
  EXPECT_EQ(rename_exclusive(dir / "from", dir / "moved"), std::nullopt);
  EXPECT_EQ(read_file(dir / "moved"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "from"));
}

TEST(ExclusiveFiles, FailedCopyLeavesNoPartialTarget) {
  const TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  // The source exists but cannot be read as a file, so the copy fails and must not leave an empty
  // target behind.
  EXPECT_EQ(copy_file_exclusive(dir / "folder", dir / "copy"), "Is a directory (os error 21)");
  EXPECT_FALSE(std::filesystem::exists(dir / "copy"));
  EXPECT_EQ(copy_file_exclusive(dir / "missing", dir / "copy"),
            "No such file or directory (os error 2)");
}

TEST(ReadBoundedFile, BytesOrTheErrorNumber) {
  const TempDir dir;
  // The explicit length keeps the null byte inside the text; without it the string would end after
  // "a". At 3 bytes the file just fits the limit of 3.
  write_file(dir / "f", std::string("a\0b", 3));
  EXPECT_EQ(read_bounded_file(dir / "f", 3).bytes, std::string("a\0b", 3));
  EXPECT_EQ(read_bounded_file(dir / "none", 3).error_number, ENOENT);
  EXPECT_EQ(read_bounded_file(dir.path(), 3).error_number, EISDIR);
}

TEST(ReadBoundedFile, OnlyRegularFilesWithinTheLimitAndLinksOnlyWhereAllowed) {
  const TempDir dir;
  write_file(dir / "four", "abcd");
  std::filesystem::create_symlink(dir / "four", dir / "link");
  // This device supplies zeros without end, so it has to be refused for its type; the expected
  // message is about that and not about the 1024-byte limit.
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Each row expects either bytes with an empty error or an error with no bytes. The four-byte
  // file passes at limit 4 and fails at 3, so the limit is inclusive.
  const struct {
    std::string name;
    std::size_t limit;
    Links links;
    std::optional<std::string> bytes;
    std::string error;
  } cases[] = {
      {"four", 4, Links::refuse, "abcd", ""},
      {"four", 3, Links::follow, std::nullopt, "larger than 3 bytes"},
      {"link", 4, Links::follow, "abcd", ""},
      {"link", 4, Links::refuse, std::nullopt, "Too many levels of symbolic links (os error 40)"},
      {"zero", 1024, Links::follow, std::nullopt, "not a regular file"},
      {"fifo", 1024, Links::follow, std::nullopt, "not a regular file"},
  };
  for (const auto& c : cases) {
    const FileBytes file = read_bounded_file(dir / c.name, c.limit, c.links);
    EXPECT_EQ(file.bytes, c.bytes) << c.name;
    EXPECT_EQ(file.error, c.error) << c.name;
  }
  EXPECT_EQ(read_bounded_file(dir / "four", 2048).bytes, "abcd");
  // Growing the file to 3 MiB puts it over both limits used below.
  std::filesystem::resize_file(dir / "four", 3 * 1024 * 1024);
  EXPECT_EQ(read_bounded_file(dir / "four", 2 * 1024 * 1024).error, "larger than 2 MiB");
  // A limit of 2097152 bytes is printed as 2 MiB, while one byte more is no whole number of MiB
  // and is printed in bytes.
  EXPECT_EQ(read_bounded_file(dir / "four", 2048 * 1024 + 1).error, "larger than 2097153 bytes");
}

TEST(ExclusiveFiles, OnlyARegularFileIsCopiedAndNothingBlocks) {
  const TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  EXPECT_EQ(copy_file_exclusive(dir / "fifo", dir / "copy"), "not a regular file");
  // The link itself is refused, so the message speaks of links and not of the device behind it.
  EXPECT_EQ(copy_file_exclusive(dir / "zero", dir / "copy"),
            "Too many levels of symbolic links (os error 40)");
  EXPECT_FALSE(std::filesystem::exists(dir / "copy"));
}

TEST(WhiteSpace, BlankTexts) {
  // Blank means that nothing but white space is present, so the empty text counts as blank.
  // Characters of several bytes count as whole sequences, and a lone leading byte is not blank.
  const struct {
    const char* text;
    bool blank;
  } cases[] = {
      {"", true},
      {" \t\n\v\f\r", true},
      {"\xC2\xA0\xE3\x80\x80\xE2\x80\xAF\xE2\x81\x9F\xC2\x85\xE1\x9A\x80", true},
      {"\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xA8\xE2\x80\xA9", true},
      {" a ", false},
      {"\xE2\x80\x8B", false},  // zero-width space has no White_Space property
      {"\xE2\x80\x8C", false},
      {"\xC2", false},
      {"\x1f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_blank(c.text), c.blank) << c.text;
}

TEST(WhiteSpace, TrimEndStopsAtTheLastOtherCharacter) {
  EXPECT_EQ(trim_end("line \r\n"), "line");
  // The leading space stays, as trimming works from the end alone and must remove a character of
  // several bytes whole.
  EXPECT_EQ(trim_end(" a\xC2\xA0\xE3\x80\x80\t"), " a");
  EXPECT_EQ(trim_end("a\xE2\x80\x8B"), "a\xE2\x80\x8B");
  EXPECT_EQ(trim_end(" \n"), "");
}

TEST(WhiteSpace, TrimsBothEndsOnly) {
  // White space between other characters stays: " a b\r\n" becomes "a b".
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"", ""},
      {" \t\n", ""},
      {" a b\r\n", "a b"},
      {"\xE3\x80\x80x\xC2\xA0", "x"},
      {"\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B"},
      {"\xC2\xA0\xC2", "\xC2"},  // a broken sequence is not white space
  };
  for (const auto& c : cases) EXPECT_EQ(trim_white_space(c.text), c.trimmed) << c.text;
}

}  // namespace

}  // namespace fq::util
