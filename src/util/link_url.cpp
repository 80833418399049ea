/*
 * Splits a link into its parts by hand and decodes form-encoded queries. read_link_url trims the
 * text, checks the scheme, then cuts fragment, query and authority off a shrinking view until the
 * path is left; read_authority fills in the host and the flags. A failed check gives none, not a
 * half-filled result. form_pairs stands apart and takes a query still escaped, as read_link_url
 * leaves it.
 */
#include "util/link_url.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "util/ascii.hpp"

namespace fq::util {
namespace {

bool is_alpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass for
// control characters.
bool is_blank_or_control(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

std::string cleaned(std::string_view text) {
  while (!text.empty() && is_blank_or_control(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank_or_control(text.back())) text.remove_suffix(1);
  std::string out;
  for (const char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') out += c;
  }
  return out;
}

// The characters no host of a scheme without special rules may hold.
bool is_forbidden_in_host(char c) {
  // The length is spelled out because the list starts with a NUL, which would otherwise end it at
  // once. '%' is not listed, so escapes pass.
  static constexpr std::string_view kForbidden{"\0\t\n\r #/:<>?@[\\]^|", 17};
  return kForbidden.find(c) != std::string_view::npos;
}

// An empty port passes: "host:" is accepted, and read_authority then reports no port.
bool read_port(std::string_view port) {
  if (!std::all_of(port.begin(), port.end(), is_digit)) return false;
  std::uint32_t value = 0;
  for (const char c : port) {
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    // Checked after each digit, so the value never exceeds 655359 and cannot overflow, however
    // many digits follow.
    if (value > 65535) return false;
  }
  return true;
}

bool read_host(std::string_view host) {
  if (host.starts_with('[')) {
    // "[]" is refused here; the characters between the brackets are checked next.
    if (host.size() < 3 || !host.ends_with(']')) return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
  }
  return std::none_of(host.begin(), host.end(), is_forbidden_in_host);
}

// user info "@" host [":" port]; false when the authority is no valid one.
bool read_authority(std::string_view authority, LinkUrl& url) {
  // The last '@' counts: in "a@b@host" the user info is "a@b".
  const auto at = authority.rfind('@');
  if (at != std::string_view::npos) {
    // "user:password": empty on both sides of the first colon is no user info at all.
    const std::string_view user_info = authority.substr(0, at);
    url.has_user_info = !user_info.empty() && user_info != ":";
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  const auto bracket = authority.rfind(']');
  const auto colon = authority.rfind(':');
  // A colon inside brackets is part of the address: "[::1]" has its last colon at 3, before the
  // bracket at 4, so no port; in "[::1]:80" the colon at 5 starts one.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (!read_port(port)) return false;
    url.has_port = !port.empty();
    if (host.empty()) return false;
  }
  if (host.empty() && at != std::string_view::npos) return false;
  if (!read_host(host)) return false;
  url.host = std::string(host);
  return true;
}

// A '%' without two hex digits after it stays as written: "%41+%4" gives "A %4".
std::string form_decoded(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      bytes += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
               hex_value(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      bytes += c;
    }
  }
  return bytes;
}

}  // namespace

std::optional<LinkUrl> read_link_url(std::string_view text) {
  const std::string input = cleaned(text);
  const auto colon = input.find(':');
  if (colon == std::string::npos || colon == 0 || !is_alpha(input.front())) return std::nullopt;
  const bool scheme_ok = std::all_of(
      input.begin(), input.begin() + static_cast<long>(colon),
      [](char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.'; });
  if (!scheme_ok) return std::nullopt;

  LinkUrl url;
  url.scheme = ascii_lower(input.substr(0, colon));
  std::string_view rest = std::string_view(input).substr(colon + 1);
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    url.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const auto slash = rest.find('/');
    if (!read_authority(rest.substr(0, slash), url)) return std::nullopt;
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  url.path = std::string(rest);
  return url;
}

std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its name or
    // value.
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    pairs.emplace_back(
        form_decoded(pair.substr(0, equals)),
        equals == std::string_view::npos ? std::string() : form_decoded(pair.substr(equals + 1)));
  }
  return pairs;
}

}  // namespace fq::util
