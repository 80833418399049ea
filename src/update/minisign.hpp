#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/file_io.hpp"
#include "util/or_error.hpp"

namespace fq::update {

using KeyId = std::array<unsigned char, 8>;

// A minisign public key: its id and its Ed25519 key.
struct MinisignKey {
  KeyId id{};
  std::array<unsigned char, 32> key{};
};

// A minisign signature of one file. `prehashed` ("ED") signs the file's BLAKE2b-512 digest, the
// legacy form ("Ed") the file itself; the global signature covers the signature and the
// trusted comment together.
struct MinisignSignature {
  bool prehashed = true;
  KeyId key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;
  std::array<unsigned char, 64> global_signature{};
};

// Both are read from Base64 of the whole minisign file (comment line, then the key or the
// signature lines), the form they take in the configuration and in a release manifest. Every
// failure names the signature or the key.
util::OrError<MinisignKey> read_minisign_key(std::string_view base64_file);
util::OrError<MinisignSignature> read_minisign_signature(std::string_view base64_file);

// The signature is by this key and its trusted comment is the one signed. Needs no file, so a
// release is checked before its package is fetched.
[[nodiscard]] util::ErrorText check_trusted_comment(const MinisignKey& key,
                                                    const MinisignSignature& signature);

// The file is the one signed, and the trusted comment too.
[[nodiscard]] util::ErrorText check_file_signature(const MinisignKey& key,
                                                   const MinisignSignature& signature,
                                                   const std::filesystem::path& file);

// The value of the trusted comment's "version:" field (fields are separated by blanks or tabs),
// or empty when it has none.
std::string signed_version(std::string_view trusted_comment);

}  // namespace fq::update
