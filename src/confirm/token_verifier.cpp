/*
 * Checks the confirm token that comes with a call and accepts it once. The steps run from shape to
 * MAC to time to nonce, and the order matters: the expiry is believed only after the MAC has
 * matched, and only a token that passed everything else is entered among the spent nonces. That
 * table is the state shared between calls, and a mutex guards it.
 */
#include "confirm/token_verifier.hpp"

#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

#include "confirm/base64url.hpp"
#include "confirm/canonical_json.hpp"
#include "util/time_text.hpp"

namespace fq::confirm {

namespace {

// How far apart the host's and the tool's clocks may read.
constexpr std::uint64_t kClockSlackMs = 5000;

// The two views point into the token's text, which must outlive this. They keep the text as
// received because the MAC is computed over exactly that.
struct TokenParts {
  std::string_view expiry_digits;
  std::uint64_t expiry_ms = 0;
  std::string_view nonce_text;
  std::vector<std::uint8_t> mac;
};

std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    // Without a further dot the count is a huge unsigned number, which substr cuts to the end of
    // the text. Empty parts are kept, so "a..b" gives three.
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

bool is_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TokenParts> parse_token(std::string_view token) {
  const auto parts = split_dots(token);
  if (parts.size() != 4 || parts[0] != kTokenTag) return std::nullopt;
  TokenParts parsed;
  // Up to 19 digits always fit in 64 bits.
  parsed.expiry_digits = parts[1];
  if (parsed.expiry_digits.empty() || parsed.expiry_digits.size() > 19 ||
      !is_digits(parsed.expiry_digits)) {
    return std::nullopt;
  }
  for (const char digit : parsed.expiry_digits) {
    parsed.expiry_ms = parsed.expiry_ms * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  // The nonce is decoded only to check its form and length. Since the decoder accepts a single
  // text for given bytes, the text itself can later serve as the key for spotting reuse.
  const auto nonce = base64url_decode(parts[2]);
  auto mac = base64url_decode(parts[3]);
  if (!nonce || nonce->size() != TokenNonce{}.size() || !mac || mac->size() != TokenMac{}.size()) {
    return std::nullopt;
  }
  parsed.nonce_text = parts[2];
  parsed.mac = std::move(*mac);
  return parsed;
}

}  // namespace

std::string_view refusal_text(TokenRefusal refusal) {
  switch (refusal) {
    case TokenRefusal::missing:
      return "confirm token missing";
    case TokenRefusal::malformed:
      return "confirm token malformed";
    case TokenRefusal::mismatch:
      return "confirm token does not match this call";
    case TokenRefusal::expired:
      return "confirm token expired";
    case TokenRefusal::reused:
      return "confirm token already used";
  }
  return "confirm token refused";
}

// Takes exactly 64 lower-case hex digits, high nibble first: "a3" becomes 10 * 16 + 3 = 163. Upper
// case is refused.
std::optional<HandshakeKey> handshake_key_from_hex(std::string_view hex) {
  HandshakeKey key{};
  if (hex.size() != key.size() * 2) return std::nullopt;
  const auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < key.size(); ++i) {
    const int high = nibble(hex[2 * i]);
    const int low = nibble(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    key[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return key;
}

// Nothing returned means the token is accepted, and its nonce is spent from then on, whatever
// becomes of the call.
std::optional<TokenRefusal> TokenVerifier::check(std::string_view method,
                                                 const nlohmann::json& covered_params,
                                                 const nlohmann::json& token) {
  if (token.is_null()) return TokenRefusal::missing;
  if (!token.is_string()) return TokenRefusal::malformed;
  const auto parts = parse_token(token.get_ref<const std::string&>());
  if (!parts) return TokenRefusal::malformed;

  // Parameters without a canonical text can never have been confirmed.
  const auto canonical = canonical_json(covered_params);
  if (!canonical) return TokenRefusal::mismatch;
  const TokenMac expected =
      confirm_mac(key_, method, *canonical, parts->expiry_digits, parts->nonce_text);
  // The comparison takes the same time wherever the bytes differ, so timing does not tell how much
  // of a MAC was right. Both sides have 32 bytes, as parse_token has checked.
  if (CRYPTO_memcmp(expected.data(), parts->mac.data(), expected.size()) != 0) {
    return TokenRefusal::mismatch;
  }

  // A token lives one minute; one dated further ahead would stay good (and its nonce remembered)
  // for as long as it says, so it is refused like an old one. The slack allows for the two
  // clocks reading a little apart.
  const std::uint64_t now_ms = util::unix_millis_now();
  // Must precede the subtraction below, which would wrap around for a past expiry. A token is
  // still good in the very millisecond of its expiry.
  if (now_ms > parts->expiry_ms) return TokenRefusal::expired;
  // An expiry 65000 ms ahead passes, 65001 does not.
  if (parts->expiry_ms - now_ms > kTokenLifetimeMs + kClockSlackMs) return TokenRefusal::expired;

  // Held over both clearing and inserting, so of two calls bringing the same nonce at once only
  // one finds it new.
  const std::lock_guard lock(spent_mutex_);
  // Clears by the same comparison as the expiry test, which keeps the table from growing with
  // every token ever accepted.
  std::erase_if(spent_nonces_, [now_ms](const auto& spent) { return now_ms > spent.second; });
  if (!spent_nonces_.emplace(parts->nonce_text, parts->expiry_ms).second) {
    return TokenRefusal::reused;
  }
  return std::nullopt;
}

}  // namespace fq::confirm
