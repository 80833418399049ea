#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "state/saved_state.hpp"

namespace fq::credentials {

// The key material of one Google Play account: the service-account JSON text.
struct PlaySecret {
  std::string service_account;
  bool operator==(const PlaySecret&) const = default;
};

// The key material of one App Store Connect account. `p8` is the PEM private key; it is empty
// when a profile names no key file.
struct AppleSecret {
  std::string key_id;
  std::string issuer_id;
  std::string p8;
  bool operator==(const AppleSecret&) const = default;
};

// Equal when the same variant with every member equal byte for byte.
using Secret = std::variant<PlaySecret, AppleSecret>;

state::AccountKind secret_kind(const Secret& secret);

// The compact JSON form the credential store holds: {"kind": "play", "service_account"} or
// {"kind": "apple", "key_id", "issuer_id", "p8"}, members in that order.
std::string secret_json_text(const Secret& secret);

// The secret of such a text: "kind" picks the variant, every member of it must be a string,
// other members are ignored. None for anything else.
std::optional<Secret> parse_secret_json(std::string_view text);

}  // namespace fq::credentials
