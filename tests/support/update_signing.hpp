/*
 * Makes a key pair and produces key and signature texts in minisign's format, so a test can sign
 * packages that a checker holding the public half accepts. The same random key id goes into the
 * public key and into each signature, which is how the two are matched. Both texts are built as
 * files of several lines, with Base64 fields inside, and then encoded once more as a whole.
 */
#pragma once

#include <sodium.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/temp_dir.hpp"

namespace fq::testing {

// A minisign key pair made for one test, never kept anywhere: the public half as the
// configuration holds it, signatures as a release manifest holds them (Base64 of the file).
class TestSigningKey {
 public:
  TestSigningKey() {
    // Only a negative result is a failure: libsodium returns 1 when it was already started, as
    // happens with a second key in the same process.
    if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
    crypto_sign_keypair(public_key_.data(), secret_key_.data());
    randombytes_buf(key_id_.data(), key_id_.size());
  }

  std::string public_key_file() const {
    // The inner field holds 2 + 8 + 32 = 42 bytes: algorithm, key id, key.
    return base64("untrusted comment: minisign public key\n" +
                  base64("Ed" + bytes(key_id_) + bytes(public_key_)) + "\n");
  }

  // Signs the bytes: prehashed ("ED", BLAKE2b-512) unless `legacy` ("Ed", the bytes
  // themselves).
  std::string sign(std::string_view message, const std::string& trusted_comment,
                   bool legacy = false) const {
    const std::string signed_bytes = legacy ? std::string(message) : blake2b(message);
    const std::string signature = detached(signed_bytes);
    // The second signature covers the first one and the trusted comment, so neither can be changed
    // alone. The untrusted comment is covered by nothing. The trusted comment must stay on one
    // line, since the format is read by lines.
    const std::string global = detached(signature + trusted_comment);
    return base64("untrusted comment: signature from a test key\n" +
                  base64((legacy ? "Ed" : "ED") + bytes(key_id_) + signature) + "\n" +
                  "trusted comment: " + trusted_comment + "\n" + base64(global) + "\n");
  }
  std::string sign_file(const std::filesystem::path& file, const std::string& trusted_comment,
                        bool legacy = false) const {
    return sign(read_file(file), trusted_comment, legacy);
  }

  static std::string base64(std::string_view bytes) {
    // The length counts the closing NUL: 3 bytes need 5 characters here, and 4 remain after the
    // cut below.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating NUL
    return text;
  }
  static std::string base64_decode(std::string_view text) {
    // Decoded bytes are fewer than their Base64 characters, so the text's length is room enough:
    // "QUJD" takes 4 and is cut to 3.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                      text.size(), nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(size);
    return bytes;
  }

 private:
  template <std::size_t N>
  static std::string bytes(const std::array<unsigned char, N>& data) {
    return std::string(data.begin(), data.end());
  }
  static std::string blake2b(std::string_view message) {
    // The largest digest size, 64 bytes, is what makes this BLAKE2b-512; the null key leaves it
    // unkeyed.
    std::string digest(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       nullptr, 0);
    return digest;
  }
  std::string detached(std::string_view message) const {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secret_key_.data());
    return signature;
  }

  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
  std::array<unsigned char, 8> key_id_{};
};

}  // namespace fq::testing
