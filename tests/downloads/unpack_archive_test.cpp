#include "downloads/unpack_archive.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "support/temp_dir.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

struct ZipEntry {
  std::string name;
  std::string content;
  std::optional<mode_t> unix_mode = std::nullopt;  // with its file type bits
  zip_int32_t method = ZIP_CM_DEFLATE;
  bool encrypted = false;
};

void write_zip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index =
        entry.name.ends_with('/')
            ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8)
            : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
    if (entry.name.ends_with('/')) zip_source_free(source);
    ASSERT_EQ(zip_set_file_compression(archive, index, entry.method, 0), 0) << entry.name;
    if (entry.unix_mode) {
      ASSERT_EQ(zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(*entry.unix_mode) << 16),
                0);
    }
    if (entry.encrypted) {
      ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret"), 0)
          << zip_strerror(archive);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class UnpackArchive : public ::testing::Test {
 protected:
  fs::path archive() const { return dir_ / "a0.zip"; }
  fs::path folder() const { return dir_ / "stage/u0"; }
  fq::testing::TempDir dir_;
};

TEST_F(UnpackArchive, ZipGivesFilesAndFoldersWithPermissionBitsOnlyAndNoLinks) {
  write_zip(archive(), {
                           {"d/", "", S_IFDIR | 0755},
                           {"d/bin/ffmpeg", "program", S_IFREG | S_ISUID | S_ISGID | 0755},
                           {"d/bin/sticky", "x", S_IFREG | S_ISVTX | 0640, ZIP_CM_STORE},
                           {"d/readme", std::string(5000, 'r')},
                           {"d/bin/ffprobe", "/etc/passwd", S_IFLNK | 0777},
                       });
  ASSERT_EQ(unpack_archive(archive(), "zip", folder()), std::nullopt);
  EXPECT_EQ(read_file(folder() / "d/bin/ffmpeg"), "program");
  EXPECT_EQ(read_file(folder() / "d/readme"), std::string(5000, 'r'));
  EXPECT_EQ(fs::status(folder() / "d/bin/ffmpeg").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(folder() / "d/bin/sticky").permissions(), fs::perms(0640));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder() / "d/bin/ffprobe")));
}

TEST_F(UnpackArchive, ZipRefusesUnsafeAndUnsupportedEntries) {
  struct Case {
    std::vector<ZipEntry> entries;
    std::string error;
  };
  const Case cases[] = {
      {{{"../evil.dll", "x"}}, "unsafe entry name in the archive: ../evil.dll"},
      {{{"d/../../evil.dll", "x"}}, "unsafe entry name in the archive: d/../../evil.dll"},
      {{{"/tmp/evil.dll", "x"}}, "unsafe entry name in the archive: /tmp/evil.dll"},
      {{{"C:/evil.dll", "x"}}, "unsafe entry name in the archive: C:/evil.dll"},
      {{{"..\\evil.dll", "x"}}, "unsafe entry name in the archive: ..\\evil.dll"},
      {{{"secret", "x", std::nullopt, ZIP_CM_DEFLATE, true}},
       "secret: encrypted entries are not supported"},
      {{{"packed", "x", std::nullopt, ZIP_CM_BZIP2}}, "packed: unsupported compression method"},
  };
  for (const Case& entry : cases) {
    if (entry.entries[0].method == ZIP_CM_BZIP2 &&
        !zip_compression_method_supported(ZIP_CM_BZIP2, 1)) {
      continue;
    }
    write_zip(archive(), entry.entries);
    EXPECT_EQ(unpack_archive(archive(), "zip", folder()), entry.error) << entry.entries[0].name;
    EXPECT_FALSE(fs::exists(dir_ / "stage/evil.dll"));
    EXPECT_FALSE(fs::exists(dir_ / "evil.dll"));
  }
}

TEST_F(UnpackArchive, ZipWithADamagedEntryFailsKeepingEarlierEntries) {
  write_zip(archive(), {{"first", "fine", std::nullopt, ZIP_CM_STORE},
                        {"second", "payload to be damaged", std::nullopt, ZIP_CM_STORE}});
  std::string bytes = read_file(archive());
  bytes[bytes.find("payload")] = 'P';
  std::ofstream(archive(), std::ios::binary | std::ios::trunc) << bytes;
  const auto error = unpack_archive(archive(), "zip", folder());
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, HasSubstr("second: "));
  EXPECT_THAT(*error, HasSubstr("CRC"));
  EXPECT_EQ(read_file(folder() / "first"), "fine");

  std::ofstream(archive(), std::ios::binary | std::ios::trunc) << "not an archive";
  EXPECT_THAT(unpack_archive(archive(), "zip", folder()).value_or(""), HasSubstr("zip"));
}

TEST_F(UnpackArchive, TarXzThroughTheSystemTar) {
  fs::create_directories(dir_ / "src/d/bin");
  std::ofstream(dir_ / "src/d/bin/ffmpeg") << "program";
  fs::create_symlink("ffmpeg", dir_ / "src/d/bin/ffprobe");
  const fs::path tarball = dir_ / "a0.tar.xz";
  ASSERT_EQ(
      std::system(
          ("tar -cJf '" + tarball.string() + "' -C '" + (dir_ / "src").string() + "' d").c_str()),
      0);
  ASSERT_EQ(unpack_archive(tarball, "tar.xz", folder()), std::nullopt);
  EXPECT_EQ(read_file(folder() / "d/bin/ffmpeg"), "program");

  std::ofstream(dir_ / "bad.tar.xz") << std::string(1000, 'x');
  const auto error = unpack_archive(dir_ / "bad.tar.xz", "tar.xz", folder());
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->empty());
  EXPECT_LE(error->size(), 300u);
}

TEST_F(UnpackArchive, TarThatNeverEndsIsStoppedAtTheTimeLimit) {
  // Reading a pipe without a writer blocks for good.
  const fs::path fifo = dir_ / "never.tar.xz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(unpack_archive(fifo, "tar.xz", folder(), 300ms), "tar did not finish within 300 ms");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(UnpackArchive, OtherKindsAreRefusedAfterTheFolderIsMade) {
  EXPECT_EQ(unpack_archive(archive(), "ZIP", folder()), "unknown archive kind ZIP");
  EXPECT_TRUE(fs::is_directory(folder()));
}

}  // namespace
}  // namespace fq::downloads
