#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menu_node.hpp"
#include "tray/tray_summary.hpp"

namespace fq::tray {

using platform::MenuNode;
using MenuTree = std::vector<MenuNode>;

// The ten nodes of the tray menu's root level for the summary.
MenuTree build_tray_menu(const TraySummary& summary);

// The items of the Apps sub-menu: at most 30, apps with an unusable key skipped.
MenuTree tray_app_items(const std::vector<TrayApp>& apps);

// The tree as the tray keeps it: every sub-menu keyed by its slug, keys unique per level.
MenuTree normalized_tray_menu(const TraySummary& summary);

MenuTree normalize_menu_keys(const MenuTree& tree);
MenuTree dedupe_menu_keys(MenuTree level);
std::string slug_menu_key(std::string_view text);

bool menu_nodes_equal(const MenuNode& a, const MenuNode& b);
bool menu_trees_equal(const MenuTree& a, const MenuTree& b);

// The JSON array the menu panels receive, members in their fixed order; written compactly.
nlohmann::ordered_json menu_nodes_json(const MenuTree& tree);
std::string write_menu_nodes(const MenuTree& tree);

}  // namespace fq::tray
