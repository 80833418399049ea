/*
 * Unpacks real archives into a temporary folder and compares what arrives on disk, down to file
 * types and permission bits. Zip archives are written with libzip, which allows odd names, modes
 * and methods; tar archives are packed by the system's tar. The tests share one contract: no error
 * means success, and an archive past a limit, or a tar holding a device or pipe, must leave
 * nothing behind. Damage found while a zip is being unpacked is different, as entries already
 * written stay.
 */
#include "downloads/unpack_archive.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "support/temp_dir.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

// One entry for write_zip. A name that ends in a slash becomes a folder, and its content is then
// ignored.
struct ZipEntry {
  std::string name;
  std::string content;
  // Without a mode no attributes are set, and the entry keeps libzip's default.
  std::optional<mode_t> unix_mode = std::nullopt;  // with its file type bits
  zip_int32_t method = ZIP_CM_DEFLATE;
  bool encrypted = false;
};

// Returns void because the ASSERT macros need it. A failed one leaves this function but not the
// calling test, which goes on with whatever archive is there.
void write_zip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int code = 0;
  // Truncating lets a loop write one archive after another to the same path.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    // The source only points at the content, which libzip reads as late as zip_close, so the
    // entries must live until then.
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index =
        entry.name.ends_with('/')
            ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8)
            : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
    // Adding a file hands the source over to the archive. A folder has no use for it, so it is
    // freed here.
    if (entry.name.ends_with('/')) zip_source_free(source);
    ASSERT_EQ(zip_set_file_compression(archive, index, entry.method, 0), 0) << entry.name;
    if (entry.unix_mode) {
      // The Unix mode belongs in the upper 16 bits of the external attributes.
      ASSERT_EQ(zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(*entry.unix_mode) << 16),
                0);
    }
    if (entry.encrypted) {
      ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret"), 0)
          << zip_strerror(archive);
    }
  }
  // Compressing, encrypting and writing happen here, so a fault in them shows up only now.
  ASSERT_EQ(zip_close(archive), 0);
}

using fq::testing::read_file;

// Gives each test its own temporary folder. The stage folder above the destination is not made
// here, so unpack_archive has to create the whole path.
class UnpackArchive : public ::testing::Test {
 protected:
  fs::path archive() const { return dir_ / "a0.zip"; }
  fs::path folder() const { return dir_ / "stage/u0"; }
  fq::testing::TempDir dir_;
};

TEST_F(UnpackArchive, ZipGivesFilesAndFoldersWithPermissionBitsOnlyAndNoLinks) {
  // No entry names d/bin itself, so that folder has to come from the paths of its files. The modes
  // carry setuid, setgid and sticky bits, which must be gone afterwards while 0755 and 0640
  // remain.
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
  // The link is left out without an error. symlink_status does not follow links, so a link that
  // had been made would be found whatever it points to.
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
    // A libzip built without bzip2 cannot write this entry, so the row is passed over there.
    if (entry.entries[0].method == ZIP_CM_BZIP2 &&
        !zip_compression_method_supported(ZIP_CM_BZIP2, 1)) {
      continue;
    }
    write_zip(archive(), entry.entries);
    EXPECT_EQ(unpack_archive(archive(), "zip", folder()), entry.error) << entry.entries[0].name;
    // Seen from stage/u0, ../evil.dll and d/../../evil.dll both lead to stage/evil.dll; the next
    // line looks one folder further up.
    EXPECT_FALSE(fs::exists(dir_ / "stage/evil.dll"));
    EXPECT_FALSE(fs::exists(dir_ / "evil.dll"));
  }
}

TEST_F(UnpackArchive, ZipWithADamagedEntryFailsKeepingEarlierEntries) {
  // Stored entries keep their bytes as they are, so the payload can be found in the file. Changing
  // one letter leaves all lengths intact, and the checksum alone gives the damage away.
  write_zip(archive(), {{"first", "fine", std::nullopt, ZIP_CM_STORE},
                        {"second", "payload to be damaged", std::nullopt, ZIP_CM_STORE}});
  std::string bytes = read_file(archive());
  bytes[bytes.find("payload")] = 'P';
  std::ofstream(archive(), std::ios::binary | std::ios::trunc) << bytes;
  const auto error = unpack_archive(archive(), "zip", folder());
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, HasSubstr("second: "));
  EXPECT_THAT(*error, HasSubstr("CRC"));
  // Entries are written in order, so the one before the damage is complete and stays.
  EXPECT_EQ(read_file(folder() / "first"), "fine");

  std::ofstream(archive(), std::ios::binary | std::ios::trunc) << "not an archive";
  // A success would turn into an empty string here and fail the match.
  EXPECT_THAT(unpack_archive(archive(), "zip", folder()).value_or(""), HasSubstr("zip"));
}

TEST_F(UnpackArchive, TarXzThroughTheSystemTar) {
  fs::create_directories(dir_ / "src/d/bin");
  std::ofstream(dir_ / "src/d/bin/ffmpeg") << "program";
  // The archive holds a link beside the program, and unpacking must still succeed.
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
  // The message has an upper bound, however much there is to say about a broken archive.
  EXPECT_LE(error->size(), 300u);
}

TEST_F(UnpackArchive, TarThatNeverEndsIsStoppedAtTheTimeLimit) {
  // Reading a pipe without a writer blocks for good.
  const fs::path fifo = dir_ / "never.tar.xz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto started = std::chrono::steady_clock::now();
  // The limit is passed in so that the test need not wait for the default one.
  EXPECT_EQ(unpack_archive(fifo, "tar.xz", folder(), 300ms), "tar did not finish within 300 ms");
  // Five seconds leave a slow machine ample room and still prove that the call did not wait for
  // the pipe.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// Everything below the folder, each path with its file type and permission bits.
std::map<std::string, std::string> listing_of(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  // A missing folder gives the same empty listing as an empty one, so a refusal may come before or
  // after the folder is made.
  if (!fs::exists(folder)) return listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // lstat describes a link itself, so a link would be listed as one and not as its target.
    struct stat info {};
    EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    char mode[8];
    // Six octal digits hold type and permissions, such as 040755 for a folder and 100644 for a
    // file; with the closing zero they fit the eight bytes.
    std::snprintf(mode, sizeof mode, "%06o", static_cast<unsigned>(info.st_mode));
    listing[fs::relative(entry.path(), folder).string()] = mode;
  }
  return listing;
}

using Listing = std::map<std::string, std::string>;

TEST_F(UnpackArchive, ZipPastTheLimitsIsRefusedBeforeAnythingIsWritten) {
  const UnpackLimits small{.bytes = 1 << 20, .entries = 3};
  const std::string zeros(4 << 20, '\0');  // a few kilobytes once deflated
  struct Case {
    std::vector<ZipEntry> entries;
    std::optional<std::string> error;
  };
  // The first row meets both limits exactly: 1 + 1 + 1048574 = 1048576 bytes in three entries. In
  // the last one 524288 + 524289 bytes are one too many, though neither file is too big alone.
  const Case cases[] = {
      {{{"a", "1"}, {"b", "2"}, {"c", std::string((1 << 20) - 2, 'c')}}, std::nullopt},
      {{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, "the archive holds more than 3 entries"},
      {{{"a", "1"}, {"bomb", zeros}}, "the archive unpacks to more than 1048576 bytes"},
      {{{"a/", ""}, {"a/b", std::string(1 << 19, 'b')}, {"a/c", std::string((1 << 19) + 1, 'c')}},
       "the archive unpacks to more than 1048576 bytes"},
  };
  for (const Case& entry : cases) {
    // Files left by an accepted row would spoil the check for an empty folder in the next.
    fs::remove_all(folder());
    write_zip(archive(), entry.entries);
    EXPECT_EQ(unpack_archive(archive(), "zip", folder(), kTarTimeLimit, small), entry.error)
        << entry.entries.back().name;
    if (entry.error) {
      EXPECT_EQ(listing_of(folder()), Listing{});
    }
  }
  // The archive written last is itself smaller than the limit, so its refusal rests on the
  // unpacked size.
  EXPECT_LT(fs::file_size(archive()), 1u << 20);
}

TEST_F(UnpackArchive, ZipWithMoreEntriesThanTheToolsNeedIsRefused) {
  // Empty entries, written once and stored: the archive stays small, and no entry starts a
  // compressor (each one's buffers cost the sanitizer build over a hundred seconds in all). One
  // past the limit is enough.
  int code = 0;
  zip_t* many = zip_open(archive().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(many, nullptr);
  // The names have no folders in them, so the count is exactly the number of entries, one more
  // than the default limit of 20,000.
  for (int index = 0; index < 20'001; ++index) {
    zip_source_t* empty = zip_source_buffer(many, nullptr, 0, 0);
    const zip_int64_t added = zip_file_add(many, ("f" + std::to_string(index)).c_str(), empty, 0);
    ASSERT_GE(added, 0);
    ASSERT_EQ(zip_set_file_compression(many, static_cast<zip_uint64_t>(added), ZIP_CM_STORE, 0), 0);
  }
  ASSERT_EQ(zip_close(many), 0);
  EXPECT_EQ(unpack_archive(archive(), "zip", folder()),
            "the archive holds more than 20000 entries");
  EXPECT_EQ(listing_of(folder()), Listing{});
}

TEST_F(UnpackArchive, ZipFoldersThatPathsMakeCountAsEntriesOnce) {
  const UnpackLimits small{.bytes = 1 << 20, .entries = 3};
  const std::string over = "the archive holds more than 3 entries";
  // a/b/c stands for a, a/b and a/b/c, which is three. A folder counts once, whether it has an
  // entry of its own, is implied by several paths, or both. Backslashes separate folders as well,
  // so the last row makes four.
  const struct {
    std::vector<std::string> names;
    std::optional<std::string> error;
  } cases[] = {
      {{"a/b/c"}, std::nullopt},
      {{"a/x", "a/y"}, std::nullopt},
      {{"a/", "a/x", "a/y"}, std::nullopt},
      {{"a/b/c/"}, std::nullopt},
      {{"a/b/c/d"}, over},
      {{"a/b/c/d/"}, over},
      {{"a/x", "b/y"}, over},
      {{"a\\b\\c\\d"}, over},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder());
    std::vector<ZipEntry> entries;
    // Empty contents keep the byte limit out of play.
    for (const auto& name : c.names) entries.push_back({name, ""});
    write_zip(archive(), entries);
    EXPECT_EQ(unpack_archive(archive(), "zip", folder(), kTarTimeLimit, small), c.error)
        << c.names.back();
    if (c.error) {
      EXPECT_EQ(listing_of(folder()), Listing{}) << c.names.back();
    }
  }
}

TEST_F(UnpackArchive, ASmallZipOfDeepPathsIsRefusedBeforeItMakesItsFolders) {
  // 50 entries, each 500 folders deep: 25,050 folders from an archive of about 100 KB.
  std::vector<ZipEntry> entries;
  for (int index = 0; index < 50; ++index) {
    // The first folder differs from entry to entry, so no folder is shared. Each path counts 500
    // folders and its file, and 50 times 501 is 25,050, although the archive itself lists only 50
    // entries.
    std::string name = "e" + std::to_string(index) + "/";
    for (int depth = 1; depth < 500; ++depth) name += "d/";
    entries.push_back({name + "f", ""});
  }
  write_zip(archive(), entries);
  EXPECT_LT(fs::file_size(archive()), 200u << 10);
  EXPECT_EQ(unpack_archive(archive(), "zip", folder()),
            "the archive holds more than 20000 entries");
  EXPECT_EQ(listing_of(folder()), Listing{});
}

// Adds packing with the system's tar, so that the tests see archives as real tools make them.
class UnpackTar : public UnpackArchive {
 protected:
  struct Packed {
    fs::path from;
    std::string name;  // relative to `from`, as the archive names it
  };
  // Packs the entries in order with the system's tar.
  fs::path pack(const std::vector<Packed>& entries) const {
    const fs::path tarball = dir_ / "a0.tar.gz";
    std::string command = "tar -czf '" + tarball.string() + "'";
    for (const auto& entry : entries) {
      // Each -C applies to the names after it, so one archive can take entries from different
      // places. The single quotes keep spaces intact, but a path must not contain such a quote
      // itself.
      command += " -C '" + entry.from.string() + "' '" + entry.name + "'";
    }
    // ASSERT is not possible in a function that returns a value, so a failed packing is recorded
    // and the test goes on.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return tarball;
  }
  fs::path source() const { return dir_ / "src"; }
};

TEST_F(UnpackTar, GivesPlainFilesAndFoldersWhoeverUnpacks) {
  fs::create_directories(source() / "d/bin");
  const struct {
    std::string name;
    mode_t mode;
  } files[] = {
      {"d/bin/setuid", S_ISUID | S_ISGID | 0755},
      {"d/bin/open", 0777},
      {"d/readme", 0666},
      {"d/private", 0600},
      {"d/group", 0754},
  };
  for (const auto& file : files) {
    std::ofstream(source() / file.name) << "x";
    // The umask trims the mode of a new file, so the exact bits are set afterwards.
    ASSERT_EQ(::chmod((source() / file.name).c_str(), file.mode), 0) << file.name;
  }
  fs::create_symlink("/etc/passwd", source() / "d/bin/link");
  fs::create_directories(source() / "d/shared");
  ASSERT_EQ(::chmod((source() / "d/shared").c_str(), S_ISVTX | 0777), 0);
  // This comes last because nothing more can be created in a folder without write permission. The
  // mode is put back at the end of the test, as removing the contents needs that permission too.
  ASSERT_EQ(::chmod((source() / "d").c_str(), 0555), 0);

  ASSERT_EQ(unpack_archive(pack({{source(), "d"}}), "tar.gz", folder()), std::nullopt);
  // Group and others lose the right to write, so 0777 becomes 0755 and 0666 becomes 0644, while
  // 0600 and 0754 stay. Folders end up as 0755 even from 0555 or a sticky 0777, and the link is
  // missing.
  EXPECT_EQ(listing_of(folder()), (Listing{{"d", "040755"},
                                           {"d/bin", "040755"},
                                           {"d/bin/setuid", "100755"},
                                           {"d/bin/open", "100755"},
                                           {"d/readme", "100644"},
                                           {"d/private", "100600"},
                                           {"d/group", "100754"},
                                           {"d/shared", "040755"}}));
  ::chmod((source() / "d").c_str(), 0755);
}

TEST_F(UnpackTar, DevicesAndPipesRefuseTheArchiveBeforeAnythingIsWritten) {
  fs::create_directories(source());
  std::ofstream(source() / "first") << "x";
  ASSERT_EQ(mkfifo((source() / "pipe").c_str(), 0644), 0);
  const struct {
    fs::path from;
    std::string name;
    std::string error;
  } cases[] = {
      {source(), "pipe", "the archive holds an entry that is neither a file nor a folder: pipe"},
      {"/", "dev/null", "the archive holds an entry that is neither a file nor a folder: dev/null"},
  };
  for (const auto& refused : cases) {
    fs::remove_all(folder());
    // The ordinary file is packed first, so unpacking entry by entry would already have written it
    // when the pipe or device turns up.
    EXPECT_EQ(unpack_archive(pack({{source(), "first"}, {refused.from, refused.name}}), "tar.gz",
                             folder()),
              refused.error);
    EXPECT_EQ(listing_of(folder()), Listing{}) << refused.name;
  }
}

TEST_F(UnpackTar, PastTheLimitsIsRefusedBeforeAnythingIsWritten) {
  fs::create_directories(source() / "d");
  std::ofstream(source() / "d/a") << std::string(600, 'a');
  std::ofstream(source() / "d/b") << std::string(600, 'b');
  const fs::path tarball = pack({{source(), "d"}});
  // The folder and its two files make three entries and 1200 bytes. The first row allows exactly
  // that, and each of the others is short by one.
  const struct {
    UnpackLimits limits;
    std::optional<std::string> error;
  } cases[] = {
      {{.bytes = 1200, .entries = 3}, std::nullopt},
      {{.bytes = 1199, .entries = 3}, "the archive unpacks to more than 1199 bytes"},
      {{.bytes = 1200, .entries = 2}, "the archive holds more than 2 entries"},
  };
  for (const auto& limited : cases) {
    fs::remove_all(folder());
    EXPECT_EQ(unpack_archive(tarball, "tar.gz", folder(), kTarTimeLimit, limited.limits),
              limited.error);
    EXPECT_EQ(listing_of(folder()).size(), limited.error ? 0u : 3u);
  }
}

TEST_F(UnpackArchive, OtherKindsAreRefusedAfterTheFolderIsMade) {
  // The kind is matched by exact case. No archive was written at this path, so the message depends
  // on the kind alone.
  EXPECT_EQ(unpack_archive(archive(), "ZIP", folder()), "unknown archive kind ZIP");
  EXPECT_TRUE(fs::is_directory(folder()));
}

}  // namespace
}  // namespace fq::downloads
