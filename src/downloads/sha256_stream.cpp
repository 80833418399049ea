/*
 * Wraps an OpenSSL digest context that is set up by the constructor, fed in order and read once; a
 * context that cannot be set up throws, so no unready stream exists.
 */
#include "downloads/sha256_stream.hpp"

#include <openssl/evp.h>

#include <span>
#include <stdexcept>

#include "util/random.hpp"

namespace fq::downloads {

void Sha256Stream::Free::operator()(evp_md_ctx_st* context) const {
  EVP_MD_CTX_free(context);
}

Sha256Stream::Sha256Stream() : context_(EVP_MD_CTX_new()) {
  if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
}

void Sha256Stream::add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::string Sha256Stream::finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_.get(), digest, &length);
  // Only the first `length` bytes are filled, 32 for SHA-256.
  return util::to_hex(std::span<const std::uint8_t>(digest, length));
}

}  // namespace fq::downloads
