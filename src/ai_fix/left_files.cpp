/*
 * Turns what a path holds into a short text that can be compared later: record_left_files stores
 * one for each change, and content_fingerprint works it out from the disk. Each kind of entry has
 * its own word or prefix, so a file and a link never compare equal, even if the link leads to that
 * file.
 */
#include "ai_fix/left_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include "ai_fix/contained_path.hpp"
#include "downloads/sha256_stream.hpp"
#include "util/unique_fd.hpp"

namespace fq::ai_fix {
namespace {

// Each unreadable path differs from every other and from itself later: it is never undone.
std::string unreadable_mark() {
  static std::atomic<unsigned long> count{0};
  return "unreadable " + std::to_string(++count);
}

std::string file_digest(const std::filesystem::path& path) {
  // O_NOFOLLOW makes the open fail if the path's last part is a link by now, so a link's target is
  // never digested as the file.
  const util::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return unreadable_mark();
  downloads::Sha256Stream digest;
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable_mark();
    if (got == 0) break;
    digest.add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
  }
  return "file " + digest.finish();
}

}  // namespace

// Must build the same text as file_digest, prefix included, or bytes in memory would never match
// the same bytes on disk.
std::string bytes_fingerprint(std::string_view bytes) {
  downloads::Sha256Stream digest;
  digest.add(bytes);
  return "file " + digest.finish();
}

std::string content_fingerprint(const std::filesystem::path& top, std::string_view relative) {
  const auto entry = contained_entry(top, relative);
  if (!entry) return "behind a link";
  switch (entry->kind) {
    case EntryKind::missing:
      return std::string(kMissingFingerprint);
    case EntryKind::file:
      return file_digest(entry->path);
    case EntryKind::link: {
      std::error_code error;
      const auto target = std::filesystem::read_symlink(entry->path, error);
      return error ? unreadable_mark() : "link " + target.string();
    }
    case EntryKind::other:
      break;
  }
  return "other";
}

std::vector<LeftFile> record_left_files(const std::filesystem::path& top,
                                        const std::vector<GitChange>& changes) {
  std::vector<LeftFile> left;
  for (const GitChange& change : changes) {
    left.push_back({change, content_fingerprint(top, change.path)});
  }
  return left;
}

}  // namespace fq::ai_fix
