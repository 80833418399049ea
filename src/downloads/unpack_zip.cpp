/*
 * Extracts a zip archive with libzip in two passes over its entries. The first,
 * check_declared_sizes, only reads headers and refuses an archive that declares too much; the
 * second, extract_entries, checks each name and method and writes files through extract_file. The
 * second pass has a tally of its own, fed with the bytes really decompressed, since headers can
 * understate them. Failures travel back as a text to unpack_zip, which removes the folder if that
 * second tally went past its limit.
 */
#include "downloads/unpack_zip.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>

#include "downloads/manifest_path.hpp"
#include "downloads/unpacked_modes.hpp"
#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;

struct ZipFree {
  void operator()(zip_t* archive) const { zip_discard(archive); }
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string open_error_text(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to `error`, so it is copied before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Unix permission bits of an entry; entries from other systems get the usual file mode.
struct EntryMode {
  bool link = false;
  mode_t permissions = 0644;
};

EntryMode entry_mode(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  EntryMode mode;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
      system != ZIP_OPSYS_UNIX) {
    return mode;
  }
  // For Unix entries the upper 16 bits hold the st_mode: 0100755 there means a regular file with
  // 0755. Permission bits that are all zero keep the default 0644.
  const mode_t unix_mode = attributes >> 16;
  mode.link = S_ISLNK(unix_mode);
  if ((unix_mode & 0777) != 0) mode.permissions = unpacked_file_mode(unix_mode);
  return mode;
}

// The bytes written count against the limits as they come: a damaged entry may hold more than
// its header said.
std::optional<std::string> extract_file(zip_t* archive, zip_uint64_t index, const std::string& name,
                                        const fs::path& target, mode_t permissions,
                                        UnpackTally& written) {
  std::error_code made;
  fs::create_directories(target.parent_path(), made);
  if (made) return util::file_error_text(target.parent_path(), made);
  const std::unique_ptr<zip_file_t, ZipFree> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return name + ": " + zip_strerror(archive);
  // O_NOFOLLOW makes the open fail if the target is already a link, so no write goes through it. A
  // new file stays private to its owner (0600) until its contents are complete.
  const util::UniqueFd out(
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out.valid()) return util::file_error_text(target, errno);
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
    // libzip compares the CRC when the data ends, so a mismatch shows up here as a failed read.
    if (read < 0) return name + ": " + zip_file_strerror(entry.get());
    if (read == 0) break;
    // Counted before the write, so the block that passes the limit never reaches the disk.
    if (auto error = written.add_bytes(static_cast<std::uint64_t>(read))) return error;
    // write may take fewer bytes than asked, so the rest is offered again from `done`.
    for (zip_int64_t done = 0; done < read;) {
      const ssize_t wrote =
          ::write(out.get(), buffer + done, static_cast<std::size_t>(read - done));
      if (wrote < 0) return util::file_error_text(target, errno);
      done += wrote;
    }
  }
  // Set on the open file, because the mode given to open is narrowed by the umask and ignored for
  // a file that exists.
  if (::fchmod(out.get(), permissions) != 0) return util::file_error_text(target, errno);
  return std::nullopt;
}

// The entry count, with every folder the entries' paths make, and the sizes the headers declare,
// before anything is written.
std::optional<std::string> check_declared_sizes(zip_t* archive, zip_uint64_t count,
                                                const UnpackLimits& limits) {
  UnpackTally declared(limits);
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) return zip_strerror(archive);
    const std::string_view name = stat.name ? stat.name : "";
    const bool folder = name.ends_with('/') || name.ends_with('\\');
    // A folder entry is counted by add_folders alone: "a/" and "a/b" give two entries, the folder
    // and the file.
    if (!folder) {
      if (auto error = declared.add_entry()) return error;
    }
    if (auto error = declared.add_folders(name)) return error;
    // Without a declared size, only the count kept while writing applies.
    if ((stat.valid & ZIP_STAT_SIZE) == 0) continue;
    if (auto error = declared.add_bytes(stat.size)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> extract_entries(zip_t* archive, zip_uint64_t count,
                                           const fs::path& folder, UnpackTally& written) {
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) return zip_strerror(archive);
    const std::string name = stat.name ? stat.name : "";
    if (stat.encryption_method != ZIP_EM_NONE)
      return name + ": encrypted entries are not supported";
    if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) {
      return name + ": unsupported compression method";
    }
    const auto target = join_manifest_path(folder, name);
    // The empty name is refused here too, which name.back() below relies on.
    if (!target.ok() || name.empty()) return "unsafe entry name in the archive: " + name;
    const EntryMode mode = entry_mode(archive, index);
    // Skipped after the name check, so a link with a refused name still fails the archive.
    if (mode.link) continue;
    if (name.back() == '/' || name.back() == '\\') {
      std::error_code made;
      fs::create_directories(target.value(), made);
      if (made) return util::file_error_text(target.value(), made);
      continue;
    }
    if (auto error =
            extract_file(archive, index, name, target.value(), mode.permissions, written)) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unpack_zip(const fs::path& archive_path, const fs::path& folder,
                                      const UnpackLimits& limits) {
  int code = 0;
  const std::unique_ptr<zip_t, ZipFree> archive(
      zip_open(archive_path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive) return open_error_text(code);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  if (auto refused = check_declared_sizes(archive.get(), count, limits)) return refused;
  UnpackTally written(limits);
  auto error = extract_entries(archive.get(), count, folder, written);
  if (error && written.exceeded()) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return error;
}

}  // namespace fq::downloads
