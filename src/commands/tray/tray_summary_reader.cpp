/*
 * Turns the main page's JSON into a TraySummary, starting from a default-built struct and
 * overwriting the members that are present. The first bad value throws JsonReadError, so no partly
 * read summary reaches the caller. Each object is checked for its type before its members are
 * looked up.
 */
#include "commands/tray/tray_summary_reader.hpp"

#include <limits>

#include "commands/args.hpp"
#include "util/json_type_names.hpp"

namespace fq::commands {
namespace {

// Only an absent member takes its default: null is a value of the wrong type like any other.
const nlohmann::json* member_of(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

// Needed before `member_of`: find on a value that is no object reports nothing found, so a summary
// sent as 5 would pass as all defaults.
void require_object(const nlohmann::json& value, const char* what) {
  if (!value.is_object()) throw JsonReadError(json_type_mismatch(value, what));
}

// An absent member leaves `target` untouched. The error names just the member, such as "key: ...",
// without saying which app it belongs to.
void read_text(const nlohmann::json& object, const char* name, std::string& target) {
  const nlohmann::json* member = member_of(object, name);
  if (!member) return;
  if (!member->is_string()) {
    throw JsonReadError(std::string(name) + ": " +
                        json_type_mismatch(*member, util::kArgumentTypeNames.string));
  }
  target = member->get<std::string>();
}

std::uint32_t read_attention(const nlohmann::json& value) {
  constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
  // The sign is tested first, as a signed 64-bit value. 4294967295 passes, while 4294967296
  // exceeds `kMax` and -1 fails the sign test.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
      value.get<std::uint64_t>() <= kMax) {
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
  }
  if (!value.is_number()) {
    throw JsonReadError("attention: " + json_type_mismatch(value, "u32"));
  }
  // Numbers end here with their value in the message, including 3.0, which is stored as a float
  // and so is no integer. The text "3" has already failed as a wrong type.
  throw JsonReadError("attention: invalid value: " + value.dump() + ", expected u32");
}

tray::TrayApp read_app(const nlohmann::json& value) {
  require_object(value, "struct TrayApp");
  tray::TrayApp app;
  read_text(value, "key", app.key);
  read_text(value, "name", app.name);
  read_text(value, "state", app.state);
  return app;
}

tray::TrayLabels read_labels(const nlohmann::json& value) {
  require_object(value, "struct TrayLabels");
  tray::TrayLabels labels;
  read_text(value, "open", labels.open);
  read_text(value, "readNow", labels.read_now);
  read_text(value, "apps", labels.apps);
  read_text(value, "noApps", labels.no_apps);
  read_text(value, "mute", labels.mute);
  read_text(value, "unmute", labels.unmute);
  read_text(value, "update", labels.update);
  read_text(value, "settings", labels.settings);
  read_text(value, "quit", labels.quit);
  return labels;
}

}  // namespace

tray::TraySummary read_tray_summary(const nlohmann::json& value) {
  require_object(value, "struct TraySummary");
  tray::TraySummary summary;
  read_text(value, "tooltip", summary.tooltip);
  if (const auto* attention = member_of(value, "attention")) {
    summary.attention = read_attention(*attention);
  }
  if (const auto* muted = member_of(value, "muted")) {
    if (!muted->is_boolean()) {
      throw JsonReadError("muted: " + json_type_mismatch(*muted, util::kArgumentTypeNames.boolean));
    }
    summary.muted = muted->get<bool>();
  }
  if (const auto* apps = member_of(value, "apps")) {
    if (!apps->is_array()) throw JsonReadError("apps: " + json_type_mismatch(*apps, "a sequence"));
    // Keeps the page's order; one bad app refuses the whole summary.
    for (const nlohmann::json& app : *apps) summary.apps.push_back(read_app(app));
  }
  if (const auto* labels = member_of(value, "labels")) summary.labels = read_labels(*labels);
  return summary;
}

}  // namespace fq::commands
