#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fq::confirm {

// The sidecar's handshake key, fresh for every sidecar run: the MAC key of its confirm tokens.
using HandshakeKey = std::array<std::uint8_t, 32>;
using TokenNonce = std::array<std::uint8_t, 16>;
using TokenMac = std::array<std::uint8_t, 32>;

inline constexpr std::string_view kTokenTag = "fqk1";
// The first signed line. It binds the MAC to this use and format, so a MAC made with the same key
// for anything else can never pass as a confirm token. The tool checks with the same line.
inline constexpr std::string_view kPurposeLine = "ferroquill-desktop confirm token fqk1";
inline constexpr std::uint64_t kTokenLifetimeMs = 60000;
inline constexpr std::string_view kClockBefore1970 = "second time provided was later than self";

// HMAC-SHA-256 over the five signed lines: purpose, method, canonical parameters, expiry digits
// and nonce text. Both the maker and the checker of tokens compute it.
TokenMac confirm_mac(const HandshakeKey& key, std::string_view method,
                     std::string_view canonical_params, std::string_view expiry_digits,
                     std::string_view nonce_text);

// "fqk1.{expiry}.{nonce}.{mac}" for the given expiry (Unix milliseconds) and nonce; nothing when
// the parameters have no canonical text.
std::optional<std::string> sign_confirm_token(const HandshakeKey& key, std::string_view method,
                                              const nlohmann::json& params, std::uint64_t expiry_ms,
                                              const TokenNonce& nonce);

// A token, or the failure text when none could be made.
struct TokenResult {
  std::optional<std::string> token;
  std::string failure;
};

// A token for a call the user has just confirmed: valid for a minute from the clock's current
// millisecond, with a fresh random nonce.
TokenResult make_confirm_token(const HandshakeKey& key, std::string_view method,
                               const nlohmann::json& params);

}  // namespace fq::confirm
