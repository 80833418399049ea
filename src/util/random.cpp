/*
 * Draws random bytes from the kernel and writes bytes as hex; random_hex_id chains the two.
 */
#include "util/random.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>

#include "util/os_error.hpp"
#include "util/panic.hpp"

namespace fq::util {

void fill_random(std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    // One call may deliver fewer bytes than asked, so each round requests only the rest, behind
    // what is already filled.
    const ssize_t got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
    if (got < 0) {
      // A signal interrupted the call before any bytes came; asking again is enough.
      if (errno == EINTR) continue;
      panic("random generator failed: " + os_error_text(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

std::string random_hex_id() {
  std::array<std::uint8_t, 8> bytes{};
  fill_random(bytes);
  return to_hex(bytes);
}

}  // namespace fq::util
