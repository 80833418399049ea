#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "confirm/confirm_token.hpp"

namespace fq::confirm {

// Why the command-line tool refuses a confirmed call.
enum class TokenRefusal {
  missing,    // no token came with the call
  malformed,  // not a token of this format
  mismatch,   // the MAC does not cover this method and these parameters under this key
  expired,    // made for this call, but more than a minute ago, or dated further ahead than a
              // token lives
  reused,     // made for this call, but its nonce was already spent
};

std::string_view refusal_text(TokenRefusal refusal);

// The key as "session.hello" carries it: 64 lower-case hex digits, first byte first.
std::optional<HandshakeKey> handshake_key_from_hex(std::string_view hex);

// The tool's side of confirm tokens for one sidecar run. Each accepted token spends its nonce,
// so a confirmation allows exactly one call; spent nonces are forgotten once their token has
// expired, since it is refused as expired from then on.
class TokenVerifier {
 public:
  explicit TokenVerifier(const HandshakeKey& key) : key_(key) {}

  // `token` is the call's "confirmToken" member, null when the call has none; `covered_params`
  // are the parameters the token must cover. Nothing when the call may go ahead. The MAC is
  // checked before the expiry and the nonce, so only tokens made with the key reach those.
  std::optional<TokenRefusal> check(std::string_view method, const nlohmann::json& covered_params,
                                    const nlohmann::json& token);

 private:
  HandshakeKey key_;
  std::mutex spent_mutex_;
  std::unordered_map<std::string, std::uint64_t> spent_nonces_;  // nonce text -> expiry
};

}  // namespace fq::confirm
