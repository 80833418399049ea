/*
 * Makes the short-lived token that proves a call was confirmed. The clock and a random nonce feed
 * the signing step, which turns the parameters into canonical text, has the MAC computed over it
 * and joins the pieces with dots. The MAC function is shared with the verifier, so a change to the
 * signed text alters both sides here, and the command-line tool must follow.
 */
#include "confirm/confirm_token.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "confirm/base64url.hpp"
#include "confirm/canonical_json.hpp"
#include "util/panic.hpp"
#include "util/random.hpp"
#include "util/time_text.hpp"

namespace fq::confirm {

TokenMac confirm_mac(const HandshakeKey& key, std::string_view method,
                     std::string_view canonical_params, std::string_view expiry_digits,
                     std::string_view nonce_text) {
  std::string signed_text;
  // The 4 is for the line feeds written before the four lines after the purpose.
  signed_text.reserve(kPurposeLine.size() + method.size() + canonical_params.size() +
                      expiry_digits.size() + nonce_text.size() + 4);
  signed_text += kPurposeLine;
  // Canonical JSON escapes line feeds, and digits and base64url text contain none, so these fields
  // cannot run into their neighbours.
  for (const std::string_view line : {method, canonical_params, expiry_digits, nonce_text}) {
    signed_text += '\n';
    signed_text += line;
  }
  TokenMac mac{};
  unsigned int length = 0;
  // libcrypto writes the digest straight into the array, so TokenMac must be as long as a SHA-256
  // digest, 32 bytes.
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(signed_text.data()), signed_text.size(),
           mac.data(), &length) == nullptr ||
      length != mac.size()) {
    util::panic("HMAC-SHA-256 failed in libcrypto");
  }
  return mac;
}

std::optional<std::string> sign_confirm_token(const HandshakeKey& key, std::string_view method,
                                              const nlohmann::json& params, std::uint64_t expiry_ms,
                                              const TokenNonce& nonce) {
  const auto canonical = canonical_json(params);
  if (!canonical) return std::nullopt;
  // The same digits are signed and sent, so the checker can sign what it received without
  // formatting it again.
  const std::string expiry = std::to_string(expiry_ms);
  const std::string nonce_text = base64url_encode(nonce);
  const TokenMac mac = confirm_mac(key, method, *canonical, expiry, nonce_text);
  return std::string(kTokenTag) + "." + expiry + "." + nonce_text + "." + base64url_encode(mac);
}

TokenResult make_confirm_token(const HandshakeKey& key, std::string_view method,
                               const nlohmann::json& params) {
  // The clock reads 0 when it is set before 1970: no expiry can be written for such a time.
  const std::uint64_t now_ms = util::unix_millis_now();
  if (now_ms == 0) return {std::nullopt, std::string(kClockBefore1970)};
  TokenNonce nonce{};
  util::fill_random(nonce);
  auto token = sign_confirm_token(key, method, params, now_ms + kTokenLifetimeMs, nonce);
  // Signing gives nothing only when the parameters have no canonical text, so this one failure
  // text fits.
  if (!token) return {std::nullopt, std::string(kOnlySafeIntegers)};
  return {std::move(token), {}};
}

}  // namespace fq::confirm
