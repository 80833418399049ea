#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace fq::util {

// What the file system tells of a regular file's version without reading it. A write in place
// moves the change time (which no user can set), a replacement by rename brings another inode.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at the path, links followed; none for anything else, a missing
// file or one that cannot be opened included.
std::optional<FileStamp> file_stamp(const std::filesystem::path& path);

// The file system keeps change times in steps of its clock (a few milliseconds on local disks,
// up to two seconds on some): a write in the same step as an earlier one, of the same size and
// in place, leaves the stamp as it was. Only a stamp whose change time is more than
// `settle_time` before `now` is told apart from every later write.
bool stamp_has_settled(const FileStamp& stamp, std::chrono::system_clock::time_point now,
                       std::chrono::nanoseconds settle_time);

}  // namespace fq::util
