#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu_node.hpp"
#include "platform/shell.hpp"
#include "util/locked.hpp"

namespace fq::menu_panel {

// One open (or opening) menu panel.
struct PanelRecord {
  std::vector<std::string> path;      // sub-menu keys from the root level to the level shown
  std::optional<std::string> parent;  // the panel it was opened from
  bool pinned = false;
};

struct PanelMap {
  std::map<std::string, PanelRecord> records;  // by window label
  std::uint32_t counter = 0;                   // the number of the last label handed out
};

// The state of the tray menu's panels. Lock rule: `nodes` is released before `panels` is
// taken, and no window is touched while `panels` is held.
struct MenuPanel {
  util::Locked<std::vector<platform::MenuNode>> nodes;  // the current tray menu tree
  util::Locked<PanelMap> panels;
  // Once set, the native menu serves the tray for the rest of the process.
  std::atomic<bool> native{false};
};

// Whether an unpinned panel's level no longer exists in the tree.
bool panel_path_gone(const std::vector<platform::MenuNode>& tree, const PanelRecord& record);

// Removes the panel and its unpinned descendants; their labels, descendants first.
std::vector<std::string> remove_panel_tree(PanelMap& panels, const std::string& label);

// Destroys the windows of these panels at once; errors are dropped.
void close_panel_windows(platform::Shell& shell, const std::vector<std::string>& labels);

}  // namespace fq::menu_panel
