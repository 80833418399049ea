#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fq::util {

// Fills the buffer from the kernel's generator. Ids, nonces and the handshake key depend on it,
// so a generator that cannot deliver is a crash, never a weaker fallback.
void fill_random(std::span<std::uint8_t> buffer);

// Lower-case hex, two characters per byte, high nibble first.
std::string to_hex(std::span<const std::uint8_t> bytes);

// Eight random bytes as 16 lower-case hex characters: the program's record ids.
std::string random_hex_id();

}  // namespace fq::util
