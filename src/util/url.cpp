/*
 * Takes URLs apart with libcurl's own parser, so checks see the address as libcurl reads it.
 * parse_url loads the text into a handle, reads the parts, puts the lower-case host back and only
 * then has the whole URL written out. It does not refuse ambiguous characters itself;
 * has_ambiguous_url_characters is a separate step for the caller.
 */
#include "util/url.hpp"

#include <curl/curl.h>

#include <memory>

#include "util/ascii.hpp"

namespace fq::util {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// Gives nullopt when the part is absent as well as when reading it fails. libcurl allocates the
// text, so it is copied and then released with curl_free.
std::optional<std::string> url_part(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, flags) != CURLUE_OK) return std::nullopt;
  const CurlText text(raw);
  return std::string(text.get());
}

}  // namespace

bool has_ambiguous_url_characters(std::string_view url) {
  for (const char c : url) {
    // Unsigned, because bytes from 0x80 up would be negative in a signed char and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || byte <= 0x20 || byte == 0x7f) return true;
  }
  return false;
}

std::optional<UrlParts> parse_url(std::string_view url) {
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return std::nullopt;
  // libcurl takes a NUL-terminated string, which a view need not be.
  const std::string input(url);
  // Percent-encoding what needs it writes non-ASCII paths and queries the way browsers do.
  if (curl_url_set(parsed.get(), CURLUPART_URL, input.c_str(),
                   CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) != CURLUE_OK) {
    return std::nullopt;
  }
  UrlParts parts;
  parts.scheme = ascii_lower(url_part(parsed.get(), CURLUPART_SCHEME).value_or(""));
  parts.has_user_info = url_part(parsed.get(), CURLUPART_USER).has_value() ||
                        url_part(parsed.get(), CURLUPART_PASSWORD).has_value();
  // With this flag libcurl reports no port when the one written is the scheme's default, so https
  // with :443 counts as having none.
  parts.has_port = url_part(parsed.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT).has_value();
  if (const auto host = url_part(parsed.get(), CURLUPART_HOST)) {
    parts.host = ascii_lower(*host);
    // Must come before the full URL is read below, or its text would keep the host's original case
    // and differ from parts.host.
    if (curl_url_set(parsed.get(), CURLUPART_HOST, parts.host.c_str(), 0) != CURLUE_OK) {
      return std::nullopt;
    }
  }
  auto text = url_part(parsed.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT);
  if (!text) return std::nullopt;
  parts.text = std::move(*text);
  return parts;
}

}  // namespace fq::util
