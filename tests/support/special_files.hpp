#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace fq::testing {

// What may stand where the program expects a file of its own or of the tool: a reader must
// neither block on it nor fill memory from it.
enum class SpecialFile { fifo, dev_zero_link, folder, oversized };

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::fifo, SpecialFile::dev_zero_link,
                                                SpecialFile::folder, SpecialFile::oversized};

inline const char* special_file_name(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::fifo:
      return "a FIFO without a writer";
    case SpecialFile::dev_zero_link:
      return "a link to /dev/zero";
    case SpecialFile::folder:
      return "a folder";
    case SpecialFile::oversized:
      return "an oversized file";
  }
  return "";
}

// Replaces whatever is at `path`. The oversized file is sparse, `size` bytes long.
inline void place_special_file(SpecialFile kind, const std::filesystem::path& path,
                               std::uintmax_t size) {
  std::filesystem::remove_all(path);
  switch (kind) {
    case SpecialFile::fifo:
      ::mkfifo(path.c_str(), 0600);
      break;
    case SpecialFile::dev_zero_link:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case SpecialFile::folder:
      std::filesystem::create_directory(path);
      break;
    case SpecialFile::oversized:
      write_file(path, "{");
      std::filesystem::resize_file(path, size);
      break;
  }
}

// The reason a reader that follows links gives, `too_large` for the oversized file.
inline std::string special_file_error(SpecialFile kind, const std::string& too_large) {
  switch (kind) {
    case SpecialFile::fifo:
    case SpecialFile::dev_zero_link:
      return "not a regular file";
    case SpecialFile::folder:
      return "Is a directory (os error 21)";
    case SpecialFile::oversized:
      return too_large;
  }
  return "";
}

}  // namespace fq::testing
