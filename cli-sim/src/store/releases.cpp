/*
 * Compares dotted versions and picks the current and next release out of a list of store entries.
 * release_trains first finds the two versions across both stores, then train looks up each store's
 * entry for them. Versions are matched by number and not by spelling, so an iOS "1.2" and an
 * Android "1.2.0" share a train.
 */
#include "store/releases.hpp"

#include <array>
#include <optional>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

// Ordered from furthest along to least; train_entry prefers the lower index, so moving a phase
// changes which entry is shown.
constexpr std::array<std::string_view, 11> kPhaseOrder = {
    "live", "rollout",  "halted",  "released", "approved", "review",
    "sent", "rejected", "testing", "draft",    "other"};

std::size_t phase_rank(std::string_view phase) {
  for (std::size_t i = 0; i < kPhaseOrder.size(); ++i) {
    if (kPhaseOrder[i] == phase) return i;
  }
  // Past every index of the table, so an unlisted phase loses even to "other".
  return 99;
}

long leading_number(std::string_view part) {
  long value = 0;
  for (const char c : part) {
    // Stopping once the value passes 100000000 keeps it at 1000000009 or less, which fits a 32-bit
    // long.
    if (c < '0' || c > '9' || value > 100'000'000) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view next_part(std::string_view& rest) {
  const std::size_t dot = rest.find('.');
  const std::string_view part = rest.substr(0, dot);
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

// The entry of `store` with this version that is furthest along, or null.
json train_entry(const json& releases, std::string_view store, std::string_view version) {
  json best = nullptr;
  for (const auto& entry : releases) {
    if (text_member(entry, "store") != store) continue;
    const auto entry_version = text_member(entry, "version");
    if (!entry_version || version_compare(*entry_version, version) != 0) continue;
    // The comparison is strict, so of two entries in the same phase the earlier one stays.
    if (best.is_null() ||
        phase_rank(text_or_empty(entry, "phase")) < phase_rank(text_or_empty(best, "phase"))) {
      best = entry;
    }
  }
  return best;
}

json train(const json& releases, const std::optional<std::string>& version) {
  if (!version) return nullptr;
  return {{"version", *version},
          {"ios", train_entry(releases, "ios", *version)},
          {"android", train_entry(releases, "android", *version)}};
}

}  // namespace

int version_compare(std::string_view a, std::string_view b) {
  // Runs until both are used up: for "1.2" and "1.2.0" the third round compares 0 with 0.
  while (!a.empty() || !b.empty()) {
    const long left = leading_number(next_part(a));
    const long right = leading_number(next_part(b));
    if (left != right) return left < right ? -1 : 1;
  }
  return 0;
}

bool on_sale(std::string_view phase) {
  return phase == "live" || phase == "rollout" || phase == "halted" || phase == "released";
}

nlohmann::json release_trains(const nlohmann::json& releases) {
  std::optional<std::string> current;
  std::optional<std::string> highest;
  for (const auto& entry : releases) {
    const auto version = text_member(entry, "version");
    if (!version) continue;
    if (!highest || version_compare(*version, *highest) > 0) highest = version;
    if (on_sale(text_or_empty(entry, "phase")) &&
        (!current || version_compare(*version, *current) > 0)) {
      current = version;
    }
  }
  std::optional<std::string> next;
  // With 1.4 live, 1.5 in rollout and 1.6 in draft, current is 1.5 and next is 1.6; without the
  // draft, next is null.
  if (highest && (!current || version_compare(*highest, *current) > 0)) next = highest;
  return {{"current", train(releases, current)}, {"next", train(releases, next)}};
}

}  // namespace fq::clisim
