/*
 * Feeds hand-written lines in the form of tar's verbose listing to the check that decides whether
 * an archive may be unpacked. The check answers nothing when the listing is acceptable and
 * otherwise the message for the refusal. One table covers sizes, entry types and unreadable lines,
 * the other how folders implied by paths are counted.
 */
#include "downloads/tar_listing.hpp"

#include <gtest/gtest.h>

namespace fq::downloads {
namespace {

TEST(TarListing, CountsFilesAndFoldersAndRefusesEverythingElse) {
  // Both limits are inclusive: 100 bytes in three entries pass, while 60 + 41 = 101 bytes do not.
  const UnpackLimits limits{.bytes = 100, .entries = 3};
  // Devices show a pair such as 1,3 where the size stands, so the type has to be judged before the
  // size is read. The size 18446744073709551615 is the largest unsigned 64-bit number and must
  // count as too big, not as unreadable.
  const struct {
    std::string listing;
    std::optional<std::string> error;
  } rows[] = {
      {"", std::nullopt},
      {"drwxr-xr-x 0/0               0 2026-10-10 12:00 d/\n"
       "-rwsr-xr-x 1000/1000       100 2026-10-10 12:00 d/a name with  spaces\n"
       "lrwxrwxrwx 0/0               0 2026-10-10 12:00 d/link -> /etc/passwd\n",
       std::nullopt},
      {"hrw-r--r-- 0/0 0 2026-10-10 12:00 d/b link to d/a\n", std::nullopt},
      {"-rw-r--r-- 0/0 101 2026-10-10 12:00 big\n", "the archive unpacks to more than 100 bytes"},
      {"-rw-r--r-- 0/0 60 2026-10-10 12:00 a\n-rw-r--r-- 0/0 41 2026-10-10 12:00 b\n",
       "the archive unpacks to more than 100 bytes"},
      {"-rw-r--r-- 0/0 18446744073709551615 2026-10-10 12:00 huge\n",
       "the archive unpacks to more than 100 bytes"},
      {"d--------- 0/0 0 2026-10-10 12:00 a\nd--------- 0/0 0 2026-10-10 12:00 b\n"
       "d--------- 0/0 0 2026-10-10 12:00 c\nd--------- 0/0 0 2026-10-10 12:00 d\n",
       "the archive holds more than 3 entries"},
      {"crw-rw-rw- 0/0 1,3 2026-10-10 12:00 dev/null\n",
       "the archive holds an entry that is neither a file nor a folder: dev/null"},
      {"brw-rw---- 0/6 8,0 2026-10-10 12:00 sda\n",
       "the archive holds an entry that is neither a file nor a folder: sda"},
      {"prw-r--r-- 0/0 0 2026-10-10 12:00 a pipe\n",
       "the archive holds an entry that is neither a file nor a folder: a pipe"},
      {"-rw-r--r-- 0/0 ten 2026-10-10 12:00 odd\n",
       "the archive's listing could not be read: -rw-r--r-- 0/0 ten 2026-10-10 12:00 odd"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(check_tar_listing(row.listing, limits), row.error) << row.listing;
  }
}

TEST(TarListing, CountsEachFolderThatPathsMakeOnce) {
  const UnpackLimits limits{.bytes = 100, .entries = 3};
  const std::string over = "the archive holds more than 3 entries";
  // The size is always zero, so only the entry limit can refuse these rows.
  const auto line = [](char type, const std::string& name) {
    return std::string(1, type) + "rw-r--r-- 0/0 0 2026-10-10 12:00 " + name + "\n";
  };
  // A path counts itself and each folder above it, once: a/b/c makes three entries, a/x with b/y
  // makes four. The target after an arrow or after "link to" adds nothing, or the rows with links
  // into deeper paths would go over.
  const struct {
    std::string listing;
    std::optional<std::string> error;
  } rows[] = {
      {line('-', "a/b/c"), std::nullopt},
      {line('d', "a/") + line('-', "a/x") + line('-', "a/y"), std::nullopt},
      {line('d', "a") + line('-', "a/x") + line('-', "a/y"), std::nullopt},
      {line('l', "a/b/link -> /x/y/z"), std::nullopt},
      {line('h', "a/b/c link to a/b/d"), std::nullopt},
      {line('-', "a/b/c/d"), over},
      {line('d', "a/b/c/d/"), over},
      {line('-', "a/x") + line('-', "b/y"), over},
      {line('l', "a/b/c/link -> x"), over},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(check_tar_listing(row.listing, limits), row.error) << row.listing;
  }
}

}  // namespace
}  // namespace fq::downloads
