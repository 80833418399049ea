#include "downloads/replace_folder.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::write_file;

// The browser folder of a reinstall: the old copy is never taken apart in its place, so an end
// of the program at any moment leaves a whole browser there.
TEST(ReplaceFolder, SwapsTheNewCopyInWholeAndLeavesTheOldOneBehindIt) {
  fq::testing::TempDir dir;
  const fs::path fresh = dir / "staging" / "chrome-linux64";
  const fs::path target = dir / "chrome";
  fs::create_directories(fresh / "lib");
  write_file(fresh / "chrome", "new");
  write_file(fresh / "lib" / "part", "new part");

  ASSERT_EQ(replace_folder(fresh, target), std::nullopt) << "the first install";
  EXPECT_EQ(read_file(target / "chrome"), "new");
  EXPECT_FALSE(fs::exists(fresh));

  fs::create_directories(fresh);
  write_file(fresh / "chrome", "newer");
  ASSERT_EQ(replace_folder(fresh, target), std::nullopt) << "a reinstall";
  EXPECT_EQ(read_file(target / "chrome"), "newer");
  EXPECT_FALSE(fs::exists(target / "lib"));
  EXPECT_EQ(read_file(fresh / "chrome"), "new");
  EXPECT_EQ(read_file(fresh / "lib" / "part"), "new part");

  // Nothing to put in place: the installed copy stays as it is.
  fs::remove_all(fresh);
  EXPECT_EQ(replace_folder(fresh, target), "No such file or directory (os error 2)");
  EXPECT_EQ(read_file(target / "chrome"), "newer");
}

}  // namespace
}  // namespace fq::downloads
