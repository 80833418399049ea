#include "registry/project_id.hpp"

#include <openssl/sha.h>

#include <array>
#include <span>

#include "util/random.hpp"

namespace fq::registry {

std::string project_id_for_path(std::string_view path) {
  std::string text = "project:";
  text += path;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return util::to_hex(std::span<const std::uint8_t>(digest.data(), 8));
}

}  // namespace fq::registry
