/*
 * Turns a small image into a "data:" URL that carries its media type and its bytes as Base64. A
 * file goes through a bounded read and then the same check as bytes given directly, so both ways
 * share the size limit and the accepted kinds.
 */
#include "state/logo_image.hpp"

#include <openssl/evp.h>

#include <vector>

#include "util/file_io.hpp"

namespace fq::state {
namespace {

constexpr const char* kTooLarge = "logo: at most 256 KB";

struct ImageKind {
  const char* media_type;
  // Checked before matches is called. For WebP it keeps substr(8, 4) in range, which would throw
  // on a shorter text that starts with "RIFF".
  std::size_t min_size;
  bool (*matches)(std::string_view bytes);
};

// In the order they are tried; a file is taken by its first bytes alone.
constexpr ImageKind kImageKinds[] = {
    {"image/png", 4, [](std::string_view bytes) { return bytes.starts_with("\x89PNG"); }},
    {"image/jpeg", 3, [](std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }},
    {"image/webp", 13,
     [](std::string_view bytes) {
       // Bytes 4 to 7 hold the RIFF size, which differs from file to file and is not compared.
       return bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
     }},
};

const ImageKind* image_kind(std::string_view bytes) {
  for (const ImageKind& kind : kImageKinds) {
    if (bytes.size() >= kind.min_size && kind.matches(bytes)) return &kind;
  }
  return nullptr;
}

// RFC 4648 Base64 with the standard alphabet and "=" padding, on one line.
std::string base64(std::string_view bytes) {
  // Four characters for each group of three bytes begun, plus the closing zero that
  // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9. The returned length, here 8, leaves the
  // zero out.
  std::vector<unsigned char> text(4 * ((bytes.size() + 2) / 3) + 1);
  const int length =
      EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size()));
  return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length)};
}

}  // namespace

util::OrError<std::string> check_logo_image(std::string_view bytes) {
  if (bytes.size() > kMaxLogoBytes) return util::Failure{kTooLarge};
  // Empty input reaches no kind's minimum size and is refused like an unknown format.
  const ImageKind* kind = image_kind(bytes);
  if (kind == nullptr) return util::Failure{"logo: a PNG, JPEG or WebP image"};
  return "data:" + std::string(kind->media_type) + ";base64," + base64(bytes);
}

util::OrError<std::string> read_logo_file(const std::filesystem::path& path) {
  util::FileBytes file = util::read_bounded_file(path, kMaxLogoBytes);
  // Tested first so that an oversized file gets the same message as oversized bytes.
  if (file.too_large) return util::Failure{kTooLarge};
  if (!file.bytes) return util::Failure{std::move(file.error)};
  return check_logo_image(*file.bytes);
}

}  // namespace fq::state
