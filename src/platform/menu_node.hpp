#pragma once

#include <string>
#include <vector>

namespace fq::platform {

// One entry of one level of a menu: an item the user can choose, a separator, or a sub-menu
// with the next level. The tray's menu tree is made of these, and native menus mirror it.
struct MenuNode {
  enum class Kind { item, sep, sub };
  Kind kind = Kind::sep;
  std::string id;               // item
  std::string key;              // sub
  std::string label;            // item and sub
  bool enabled = true;          // item
  std::vector<MenuNode> items;  // sub

  static MenuNode item(std::string id, std::string label, bool enabled) {
    return {Kind::item, std::move(id), {}, std::move(label), enabled, {}};
  }
  static MenuNode sep() { return {}; }
  static MenuNode sub(std::string key, std::string label, std::vector<MenuNode> items) {
    return {Kind::sub, {}, std::move(key), std::move(label), true, std::move(items)};
  }
};

}  // namespace fq::platform
