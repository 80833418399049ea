/*
 * Judges a downloaded browser by its file type, permissions and first 20 bytes, without running
 * it; every mismatch gives the same refusal text.
 */
#include "downloads/browser_check.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kX86_64 = 62;
constexpr std::uint16_t kExecutable = 2;
constexpr std::uint16_t kSharedObject = 3;  // position-independent executables

// The low byte comes first: 0x3E 0x00 gives 62, whatever the byte order of the host.
std::uint16_t little_endian_16(const std::array<unsigned char, 20>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

util::ErrorText check_browser_executable(const fs::path& program) {
  const std::string refused = "Chrome for Testing: the browser is not an x86-64 Linux program";
  std::error_code error;
  // symlink_status does not follow a link, so a link is refused even when its target would pass.
  const auto status = fs::symlink_status(program, error);
  if (error || !fs::is_regular_file(status) ||
      (status.permissions() & fs::perms::owner_exec) == fs::perms::none) {
    return refused;
  }
  std::array<unsigned char, 20> header{};
  std::ifstream in(program, std::ios::binary);
  // A file shorter than 20 bytes fails the read and is refused.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return refused;
  const bool elf = header[0] == 0x7f && header[1] == 'E' && header[2] == 'L' && header[3] == 'F';
  const bool wide_little_endian = header[4] == 2 && header[5] == 1;
  const std::uint16_t type = little_endian_16(header, 16);
  if (!elf || !wide_little_endian || little_endian_16(header, 18) != kX86_64 ||
      (type != kExecutable && type != kSharedObject)) {
    return refused;
  }
  return std::nullopt;
}

}  // namespace fq::downloads
