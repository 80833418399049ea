/*
 * Reads minisign keys and signatures, each handed over as base64 of the whole text file, and
 * checks a package against them with libsodium. The readers test structure only; the cryptographic
 * checks come after, first key id and comment, then the file, so a package is not opened for a
 * signature that already failed. signed_version merely reads text: its answer means something only
 * once check_trusted_comment has accepted the signature the comment came from.
 */
#include "update/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "util/os_error.hpp"

namespace fq::update {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";
// Minisign's own limit on a signature file's lines; nothing longer is read.
constexpr std::size_t kMaxFileBytes = 16384;

// The static is initialised once even with several threads, and a failure is kept for the rest of
// the run. sodium_init() answers 1 when the library was already started, so 1 counts as ready.
bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<std::string> from_base64(std::string_view text) {
  // Base64 needs four characters for three bytes: a full 16384-byte file takes 21848 characters,
  // within this limit of 32768.
  if (text.size() > kMaxFileBytes * 2) return std::nullopt;
  // Decoding never gives more bytes than there are characters, so the buffer is large enough; it
  // is cut to the real size afterwards.
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  // No characters are set to be ignored and no end pointer is passed, so anything besides padded
  // base64, even a trailing line break, makes the call fail.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &size, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

// The file's lines without their line ends ("\n" or "\r\n").
std::vector<std::string_view> lines_of(std::string_view file) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  while (!file.empty()) {
    const auto end = file.find('\n');
    // Without a further '\n' `end` is npos and the rest is the last line. A closing line end adds
    // no empty line: "a\r\nb\n" gives "a" and "b".
    std::string_view line = file.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 1);
  }
  return lines;
}

// Copies exactly N bytes without looking at the length, so callers have to check the size first.
template <std::size_t N>
void copy_into(std::array<unsigned char, N>& target, std::string_view bytes) {
  std::copy_n(bytes.begin(), N, target.begin());
}

bool verify(const std::array<unsigned char, 64>& signature, std::string_view message,
            const MinisignKey& key) {
  return crypto_sign_verify_detached(signature.data(),
                                     reinterpret_cast<const unsigned char*>(message.data()),
                                     message.size(), key.key.data()) == 0;
}

// Signatures that are not prehashed cover the file's own bytes, so the whole content is needed in
// memory.
util::OrError<std::string> file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return util::Failure{"cannot read the update package: " + util::os_error_text(errno)};
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// BLAKE2b-512 of the file, read in pieces: packages are large.
util::OrError<std::string> file_digest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return util::Failure{"cannot read the update package: " + util::os_error_text(errno)};
  crypto_generichash_state state;
  // Unkeyed, with 64 bytes of output. The length goes into the hash itself, so it must be the same
  // here and in the final call.
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
  std::vector<char> piece(1 << 16);
  // A short last piece makes read() fail while gcount() still tells its size: 70000 bytes arrive
  // as 65536 and then 4464.
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(piece.data()),
                              static_cast<unsigned long long>(in.gcount()));
  }
  // Reaching the end also stops the loop; bad() tells a read error apart, which would otherwise
  // give the digest of a partial file.
  if (in.bad())
    return util::Failure{"cannot read the update package: " + util::os_error_text(errno)};
  std::string digest(crypto_generichash_BYTES_MAX, '\0');
  crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(digest.data()), digest.size());
  return digest;
}

}  // namespace

util::OrError<MinisignKey> read_minisign_key(std::string_view base64_file) {
  const util::Failure unreadable{"the update signing key is not a minisign public key"};
  const auto file = from_base64(base64_file);
  if (!file) return unreadable;
  const auto lines = lines_of(*file);
  if (lines.size() < 2 || !lines[0].starts_with(kUntrusted)) return unreadable;
  const auto bytes = from_base64(lines[1]);
  // The 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the Ed25519 key. Testing the
  // size here keeps the copies below in range.
  if (!bytes || bytes->size() != 42 || !bytes->starts_with("Ed")) return unreadable;
  MinisignKey key;
  copy_into(key.id, std::string_view(*bytes).substr(2, 8));
  copy_into(key.key, std::string_view(*bytes).substr(10, 32));
  return key;
}

util::OrError<MinisignSignature> read_minisign_signature(std::string_view base64_file) {
  const util::Failure unreadable{"the update's signature is not a minisign signature"};
  const auto file = from_base64(base64_file);
  if (!file) return unreadable;
  const auto lines = lines_of(*file);
  if (lines.size() < 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted)) {
    return unreadable;
  }
  const auto signature = from_base64(lines[1]);
  const auto global = from_base64(lines[3]);
  // The 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature; the global
  // signature is a bare 64 bytes.
  if (!signature || signature->size() != 74 || !global || global->size() != 64) {
    return unreadable;
  }
  MinisignSignature read;
  // Only the letter case differs: "ED" signs the BLAKE2b digest of the file, "Ed" the file itself.
  if (signature->starts_with("ED")) {
    read.prehashed = true;
  } else if (signature->starts_with("Ed")) {
    read.prehashed = false;
  } else {
    return unreadable;
  }
  copy_into(read.key_id, std::string_view(*signature).substr(2, 8));
  copy_into(read.signature, std::string_view(*signature).substr(10, 64));
  // The prefix is cut off because the global signature covers the comment without it.
  read.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  copy_into(read.global_signature, *global);
  return read;
}

util::ErrorText check_trusted_comment(const MinisignKey& key, const MinisignSignature& signature) {
  if (!sodium_ready()) return "the update's signature cannot be checked: libsodium did not start";
  // The id only tells which key was meant and gives a clearer error; the proof is the verification
  // below.
  if (signature.key_id != key.id) return "the update's signature was made with another key";
  // The global signature covers the 64 raw signature bytes followed directly by the comment, which
  // ties the comment to this one signature.
  std::string signed_part(signature.signature.begin(), signature.signature.end());
  signed_part += signature.trusted_comment;
  if (!verify(signature.global_signature, signed_part, key)) {
    return "the update's signature does not cover its trusted comment";
  }
  return std::nullopt;
}

util::ErrorText check_file_signature(const MinisignKey& key, const MinisignSignature& signature,
                                     const std::filesystem::path& file) {
  // This call also makes sure that libsodium has started before file_digest uses it.
  if (auto error = check_trusted_comment(key, signature)) return error;
  const auto message = signature.prehashed ? file_digest(file) : file_bytes(file);
  if (!message.ok()) return message.error();
  if (!verify(signature.signature, message.value(), key)) {
    return "the update package does not match its signature";
  }
  return std::nullopt;
}

// Fields are separated by spaces or tabs and the first match wins: "timestamp:1 version:2.0.1"
// gives "2.0.1". A missing field and an empty value both give an empty string.
std::string signed_version(std::string_view trusted_comment) {
  constexpr std::string_view kField = "version:";
  std::size_t at = 0;
  while (at < trusted_comment.size()) {
    const auto start = trusted_comment.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // For the last field the search answers npos, which min() turns into the text's length.
    const auto end = std::min(trusted_comment.find_first_of(" \t", start), trusted_comment.size());
    const auto field = trusted_comment.substr(start, end - start);
    if (field.starts_with(kField)) return std::string(field.substr(kField.size()));
    at = end;
  }
  return {};
}

}  // namespace fq::update
