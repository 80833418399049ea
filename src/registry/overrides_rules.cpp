/*
 * Checks the form of an overrides record before it is stored. check_overrides bounds the total
 * size, then walks the lists in a fixed order and returns the first message a helper gives; an
 * empty result means the entry passed. Store app keys are judged by parse_store_app_key, other ids
 * mostly by their length. Nothing is changed, and duplicates are not looked for.
 */
#include "registry/overrides_rules.hpp"

#include "registry/store_app_key.hpp"
#include "registry/store_target.hpp"

namespace fq::registry {
namespace {

// Counted in bytes, so a letter outside ASCII uses more than one.
constexpr std::size_t kMaxIdBytes = 64;
constexpr std::string_view kProjectPrefix = "project:";

bool is_id_length(std::string_view id) {
  return !id.empty() && id.size() <= kMaxIdBytes;
}

// The parser's message for a text that is no store app key.
util::ErrorText key_problem(const std::string& key) {
  const auto parsed = parse_store_app_key(key);
  if (const auto* message = std::get_if<std::string>(&parsed)) return *message;
  return std::nullopt;
}

// Both keys must parse before their platforms are compared, since std::get throws when the variant
// holds a message. Two valid keys in swapped places get the pair message.
util::ErrorText pair_problem(const state::Pair& pair) {
  const auto ios = parse_store_app_key(pair.ios);
  if (const auto* message = std::get_if<std::string>(&ios)) return *message;
  const auto android = parse_store_app_key(pair.android);
  if (const auto* message = std::get_if<std::string>(&android)) return *message;
  if (std::get<StoreAppKey>(ios).platform != StorePlatform::ios ||
      std::get<StoreAppKey>(android).platform != StorePlatform::android) {
    return "pair: an iOS key and an Android key";
  }
  return std::nullopt;
}

// The key is either "project:" with an id or a store app key. A bare "project:" leaves an empty id
// and is refused as such, without being tried as a store key.
util::ErrorText app_studio_problem(const state::AppStudio& entry) {
  const std::string_view key = entry.key;
  if (key.starts_with(kProjectPrefix)) {
    if (!is_id_length(key.substr(kProjectPrefix.size()))) return "app studio: project id";
  } else if (auto problem = key_problem(entry.key)) {
    return problem;
  }
  if (!is_id_length(entry.studio)) return "app studio: studio id";
  return std::nullopt;
}

// "app:" and a store app key, "account:" and an account id, "project:" and a folder id (with
// ":ios" or ":android" for one store side, which fits in the same 64 bytes).
bool is_ignore_entry(std::string_view entry) {
  // Only the first colon splits, so "project:abc:ios" has the kind "project" and the rest
  // "abc:ios", 7 bytes long.
  const std::size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = entry.substr(0, colon);
  const std::string_view rest = entry.substr(colon + 1);
  if (kind == "app") return std::holds_alternative<StoreAppKey>(parse_store_app_key(rest));
  if (kind == "account") return is_local_id(rest);
  if (kind == "project") return is_id_length(rest);
  return false;
}

}  // namespace

util::ErrorText check_overrides(const state::Overrides& overrides) {
  const std::size_t entries = overrides.pairs.size() + overrides.unpairs.size() +
                              overrides.links.size() + overrides.app_studio.size() +
                              overrides.ignored.size();
  // The limit is on the sum, not on each list: 1500 pairs and 501 links are refused. Testing it
  // first keeps the loops below bounded.
  if (entries > kMaxOverrideEntries) return "too many overrides";

  // Unpairs obey the same rules as pairs, so one loop serves both.
  for (const auto* pairs : {&overrides.pairs, &overrides.unpairs}) {
    for (const state::Pair& pair : *pairs) {
      if (auto problem = pair_problem(pair)) return problem;
    }
  }
  for (const state::Link& link : overrides.links) {
    if (auto problem = key_problem(link.key)) return problem;
    if (!is_id_length(link.project)) return "link: project id";
  }
  for (const state::AppStudio& entry : overrides.app_studio) {
    if (auto problem = app_studio_problem(entry)) return problem;
  }
  for (const std::string& entry : overrides.ignored) {
    // The message quotes the entry, as the user could not find it among many otherwise.
    if (!is_ignore_entry(entry)) return "ignored: bad entry '" + entry + "'";
  }
  return std::nullopt;
}

}  // namespace fq::registry
