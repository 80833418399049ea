/*
 * Turns a key secret into the JSON text kept in the credential store and back. The "kind" member
 * written by one direction picks the variant in the other, so the member names of both must change
 * together.
 */
#include "credentials/secret.hpp"

#include <nlohmann/json.hpp>

#include "util/json_depth.hpp"
#include "util/json_member.hpp"

namespace fq::credentials {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

}  // namespace

state::AccountKind secret_kind(const Secret& secret) {
  return std::holds_alternative<PlaySecret>(secret) ? state::AccountKind::play
                                                    : state::AccountKind::apple;
}

std::string secret_json_text(const Secret& secret) {
  ordered_json value;
  if (const auto* play = std::get_if<PlaySecret>(&secret)) {
    value = {{"kind", "play"}, {"service_account", play->service_account}};
  } else {
    const auto& apple = std::get<AppleSecret>(secret);
    value = {{"kind", "apple"},
             {"key_id", apple.key_id},
             {"issuer_id", apple.issuer_id},
             {"p8", apple.p8}};
  }
  // The replace handler turns bytes that are not UTF-8 into U+FFFD; the default one would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Secret> parse_secret_json(std::string_view text) {
  // Text that does not parse gives a discarded value, which is no object and so ends at the next
  // check.
  const json value = util::parse_json_or_discarded(text);
  if (!value.is_object()) return std::nullopt;
  const std::string* kind = util::text_member(value, "kind");
  if (kind == nullptr) return std::nullopt;
  if (*kind == "play") {
    const std::string* service_account = util::text_member(value, "service_account");
    if (service_account == nullptr) return std::nullopt;
    // The pointer leads into value, so the string is copied before value goes out of scope.
    return PlaySecret{*service_account};
  }
  if (*kind == "apple") {
    const std::string* key_id = util::text_member(value, "key_id");
    const std::string* issuer_id = util::text_member(value, "issuer_id");
    const std::string* p8 = util::text_member(value, "p8");
    if (key_id == nullptr || issuer_id == nullptr || p8 == nullptr) return std::nullopt;
    return AppleSecret{*key_id, *issuer_id, *p8};
  }
  return std::nullopt;
}

}  // namespace fq::credentials
