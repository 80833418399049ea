/*
 * Builds the tray's menu tree from a summary, derives keys for its sub-menus, compares trees and
 * writes them as JSON. normalized_tray_menu chains the steps: build, turn keys into slugs, then
 * number repeated keys, with inner levels finished before the level that holds them. Trees are
 * passed on by value or const reference, and nothing is kept between calls.
 */
#include "tray/tray_menu.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "tray/menu_text.hpp"
#include "util/scalars.hpp"
#include "util/utf8.hpp"

namespace fq::tray {
namespace {

constexpr std::size_t kMaxAppItems = 30;
constexpr std::size_t kItemLabelChars = 90;
constexpr std::string_view kAppIdPrefix = "tray-app:";

// The key becomes part of the item's id; an empty one would leave the bare prefix, which
// tray_action_for_id does not accept.
bool usable_app_key(const std::string& key) {
  return !key.empty() && !util::has_control_character(key);
}

// ordered_json keeps members in the order they are first assigned, so reordering these lines
// changes the written text.
nlohmann::ordered_json node_json(const MenuNode& node) {
  nlohmann::ordered_json json;
  switch (node.kind) {
    case MenuNode::Kind::item:
      json["kind"] = "item";
      json["id"] = node.id;
      json["label"] = node.label;
      json["enabled"] = node.enabled;
      break;
    case MenuNode::Kind::sep:
      json["kind"] = "sep";
      break;
    case MenuNode::Kind::sub:
      json["kind"] = "sub";
      json["key"] = node.key;
      json["label"] = node.label;
      json["items"] = nlohmann::ordered_json::array();
      for (const MenuNode& item : node.items) json["items"].push_back(node_json(item));
      break;
  }
  return json;
}

}  // namespace

MenuTree tray_app_items(const std::vector<TrayApp>& apps) {
  MenuTree items;
  for (const TrayApp& app : apps) {
    // Counts the items made, not the apps seen: 35 apps of which 5 have unusable keys still fill
    // all 30 places.
    if (items.size() == kMaxAppItems) break;
    if (!usable_app_key(app.key)) continue;
    std::string label = cut_label(app.name, 40);
    const std::string state = cut_label(app.state, 60);
    if (!state.empty()) label += "  \u00B7  " + state;
    // The key is the app's identity, so it is cut but never cleaned.
    const std::string key(util::first_scalars(util::to_utf8_lossy(app.key), 200));
    items.push_back(MenuNode::item(std::string(kAppIdPrefix) + key, std::move(label), true));
  }
  return items;
}

MenuTree build_tray_menu(const TraySummary& summary) {
  const TrayLabels& labels = summary.labels;
  const auto item = [](const char* id, const std::string& label) {
    return MenuNode::item(id, cut_label(label, kItemLabelChars), true);
  };
  // The disabled placeholder depends on the summary's list, not on the items made from it: apps
  // that are all skipped give an empty sub-menu.
  MenuTree apps =
      summary.apps.empty()
          ? MenuTree{MenuNode::item("tray-none", cut_label(labels.no_apps, kItemLabelChars), false)}
          : tray_app_items(summary.apps);
  // The mute item keeps its id whichever label it shows, so the action behind it is a toggle.
  return {
      item("tray-open", labels.open),
      item("tray-read", labels.read_now),
      MenuNode::sep(),
      MenuNode::sub("apps", cut_label(labels.apps, 40), std::move(apps)),
      MenuNode::sep(),
      item("tray-mute", summary.muted ? labels.unmute : labels.mute),
      item("tray-update", labels.update),
      item("tray-settings", labels.settings),
      MenuNode::sep(),
      item("tray-quit", labels.quit),
  };
}

// Keeps letters and digits in lower case, joins words with a single '-' and drops other
// characters: "My  Apps (3)" gives "my-apps", the second space adding nothing and the last '-'
// being removed at the end.
std::string slug_menu_key(std::string_view text) {
  const std::string valid = util::to_utf8_lossy(text);
  std::string slug;
  for (std::string_view rest = valid; !rest.empty();) {
    const auto [scalar, length] = util::next_scalar(rest);
    rest.remove_prefix(length);
    // The slug ends at a colon, a middle dot or an opening bracket, so a count or state behind the
    // name does not change the key.
    if (scalar == ':' || scalar == 0xB7 || scalar == '(') break;
    if (util::is_letter_or_digit(scalar)) {
      util::append_scalar(slug, util::to_lower_scalar(scalar));
    } else if ((scalar == ' ' || scalar == '-' || scalar == '_') && !slug.empty() &&
               !slug.ends_with('-')) {
      slug += '-';
    }
  }
  while (slug.ends_with('-')) slug.pop_back();
  // A text without any usable character still needs a key; dedupe_menu_keys numbers several such
  // ones.
  return slug.empty() ? "sub" : slug;
}

MenuTree normalize_menu_keys(const MenuTree& tree) {
  MenuTree copy;
  copy.reserve(tree.size());
  for (const MenuNode& node : tree) {
    if (node.kind != MenuNode::Kind::sub) {
      copy.push_back(node);
      continue;
    }
    // The children's level is deduped here, but the level being returned is not: the caller has to
    // pass it through dedupe_menu_keys itself.
    copy.push_back(MenuNode::sub(slug_menu_key(node.key.empty() ? node.label : node.key),
                                 node.label, dedupe_menu_keys(normalize_menu_keys(node.items))));
  }
  return copy;
}

MenuTree dedupe_menu_keys(MenuTree level) {
  // Counted by the key as it came in: a key made here is not compared again.
  std::map<std::string, int> seen;
  for (MenuNode& node : level) {
    if (node.kind != MenuNode::Kind::sub) continue;
    // Three sub-menus keyed "a" become "a", "a-2" and "a-3"; the first keeps its key.
    const int n = ++seen[node.key];
    if (n >= 2) node.key += "-" + std::to_string(n);
  }
  return level;
}

MenuTree normalized_tray_menu(const TraySummary& summary) {
  return dedupe_menu_keys(normalize_menu_keys(build_tray_menu(summary)));
}

// Compares just the fields node_json writes for the kind. A field added there has to be added here
// too, or a change in it would not count as a change of the menu.
bool menu_nodes_equal(const MenuNode& a, const MenuNode& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case MenuNode::Kind::item:
      return a.enabled == b.enabled && a.id == b.id && a.label == b.label;
    case MenuNode::Kind::sep:
      return true;
    case MenuNode::Kind::sub:
      return a.key == b.key && a.label == b.label && menu_trees_equal(a.items, b.items);
  }
  return false;
}

bool menu_trees_equal(const MenuTree& a, const MenuTree& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!menu_nodes_equal(a[i], b[i])) return false;
  }
  return true;
}

nlohmann::ordered_json menu_nodes_json(const MenuTree& tree) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const MenuNode& node : tree) array.push_back(node_json(node));
  return array;
}

std::string write_menu_nodes(const MenuTree& tree) {
  // dump() without an error handler throws on text that is not valid UTF-8, so ids, keys and
  // labels must be valid by now.
  return menu_nodes_json(tree).dump();
}

}  // namespace fq::tray
