/*
 * Checks the two guards on paths named by a manifest: one joins such a path to a folder by its
 * text alone, the other looks on disk for a real file there.
 */
#include "downloads/manifest_path.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;

TEST(JoinManifestPath, AcceptsPlainRelativePathsOnly) {
  const fs::path folder = "/u";
  // Doubled separators, an inner dot, backslashes and a trailing slash all collapse into
  // /u/bin/ffmpeg.
  for (const char* same :
       {"bin/ffmpeg", "bin//ffmpeg", "bin/./ffmpeg", "bin\\ffmpeg", "bin/ffmpeg/"}) {
    const auto joined = join_manifest_path(folder, same);
    ASSERT_TRUE(joined.ok()) << same;
    EXPECT_EQ(joined.value(), fs::path("/u/bin/ffmpeg")) << same;
  }
  // A leading dot is refused although an inner one is dropped. Drive letters are refused here too,
  // where the system would take them for ordinary names.
  for (const char* unsafe : {"../bin/ffmpeg", "/bin/ffmpeg", "C:/Windows/notepad.exe", "./ffmpeg",
                             "\\\\server\\share\\x", "bin/../../x", "c:x"}) {
    const auto joined = join_manifest_path(folder, unsafe);
    ASSERT_FALSE(joined.ok()) << unsafe;
    EXPECT_EQ(joined.error(), std::string("unsafe path in the manifest: ") + unsafe);
  }
}

TEST(PlainFileBelow, LinksAnywhereOnThePathDoNotCount) {
  fq::testing::TempDir dir;
  fs::create_directories(dir / "d/bin");
  std::ofstream(dir / "d/bin/ffmpeg") << "x";
  fs::create_symlink(dir / "d/bin/ffmpeg", dir / "d/bin/ffprobe");
  fs::create_directory_symlink(dir / "d/bin", dir / "d/linked");
  fs::create_directories(dir / "d/bin/folder");
  EXPECT_TRUE(is_plain_file_below(dir.path(), "d/bin/ffmpeg"));
  // The first two lead to the real program through a link, so a check that follows links would
  // accept them.
  for (const char* path :
       {"d/bin/ffprobe", "d/linked/ffmpeg", "d/bin/folder", "d/bin/none", "../x"}) {
    EXPECT_FALSE(is_plain_file_below(dir.path(), path)) << path;
  }
}

}  // namespace
}  // namespace fq::downloads
