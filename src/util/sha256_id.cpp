/*
 * Hashes the text with OpenSSL's one-shot SHA-256 and keeps 64 of the digest's 256 bits, so two
 * different texts could in principle share an id.
 */
#include "util/sha256_id.hpp"

#include <openssl/sha.h>

#include <array>
#include <span>

#include "util/random.hpp"

namespace fq::util {

std::string sha256_id(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return to_hex(std::span<const std::uint8_t>(digest.data(), 8));
}

}  // namespace fq::util
