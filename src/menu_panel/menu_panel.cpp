/*
 * Keeps the panel records and walks the tree they form, which exists only as `parent` labels in a
 * flat map. The functions that take a PanelMap rely on the caller holding its lock, while
 * current_menu_nodes and dismiss_unpinned_panels lock for themselves. Labels tie records to
 * windows: the records go first, under the lock, and their labels then serve to close the windows
 * once it is released.
 */
#include "menu_panel/menu_panel.hpp"

#include <algorithm>

namespace fq::menu_panel {

std::string add_panel_entry(PanelMap& panels, std::vector<std::string> path, bool pinned,
                            std::optional<std::string> parent, PanelAnchor anchor) {
  ++panels.counter;
  // The counter is raised first, so a fresh map hands out "menu-1". Byte order puts "menu-10"
  // before "menu-2".
  std::string label = "menu-" + std::to_string(panels.counter);
  PanelRecord record;
  record.anchor = anchor;
  record.path = std::move(path);
  record.parent = std::move(parent);
  record.pinned = pinned;
  panels.records[label] = std::move(record);
  return label;
}

std::vector<std::string> unpinned_panel_labels(const PanelMap& panels) {
  std::vector<std::string> labels;
  for (const auto& [label, record] : panels.records) {
    if (!record.pinned && !record.late) labels.push_back(label);
  }
  return labels;
}

std::vector<std::string> panel_descendants(const PanelMap& panels, const std::string& label) {
  std::vector<std::string> found;
  std::vector<std::string> work{label};
  while (!work.empty()) {
    const std::string parent = std::move(work.back());
    work.pop_back();
    for (const auto& [child, record] : panels.records) {
      if (record.pinned || record.parent != parent || child == label) continue;
      // Each label is queued once, so the walk ends even if parent labels formed a loop.
      if (std::ranges::find(found, child) != found.end()) continue;
      found.push_back(child);
      work.push_back(child);
    }
  }
  return found;
}

void remove_panels(PanelMap& panels, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) panels.records.erase(label);
}

std::vector<std::string> remove_panel_tree(PanelMap& panels, const std::string& label) {
  if (!panels.records.contains(label)) return {};
  // Collected before anything is erased, because the walk reads the parent fields of the records
  // about to go.
  std::vector<std::string> removed = panel_descendants(panels, label);
  removed.push_back(label);
  remove_panels(panels, removed);
  return removed;
}

std::optional<PanelRecord> clone_panel_record(const PanelMap& panels, const std::string& label) {
  const auto found = panels.records.find(label);
  if (found == panels.records.end()) return std::nullopt;
  return found->second;
}

bool panel_path_gone(const std::vector<platform::MenuNode>& tree, const PanelRecord& record) {
  if (record.pinned) return false;
  // Goes down one level per key: the path {"a", "b"} needs a sub-menu "a" at the root and a
  // sub-menu "b" among its items. An item of another kind with the same key does not count, and an
  // empty path, the root level, is never gone.
  const std::vector<platform::MenuNode>* level = &tree;
  for (const std::string& key : record.path) {
    const auto found = std::ranges::find_if(*level, [&key](const platform::MenuNode& node) {
      return node.kind == platform::MenuNode::Kind::sub && node.key == key;
    });
    if (found == level->end()) return true;
    level = &found->items;
  }
  return false;
}

std::vector<platform::MenuNode> current_menu_nodes(MenuPanel& menu) {
  return *menu.nodes.lock();
}

void close_panel_windows(platform::Shell& shell, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) {
    // Caught per window, so one failure does not keep the remaining windows open.
    try {
      if (shell.window(label)) shell.close_window(label);
    } catch (const platform::ShellError&) {
      // A panel window that went away on its own needs no closing.
    }
  }
}

void dismiss_unpinned_panels(platform::Shell& shell, MenuPanel& menu) {
  std::vector<std::string> closing;
  {
    auto panels = menu.panels.lock();
    closing = unpinned_panel_labels(*panels);
    remove_panels(*panels, closing);
  }
  close_panel_windows(shell, closing);
}

}  // namespace fq::menu_panel
