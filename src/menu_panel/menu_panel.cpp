#include "menu_panel/menu_panel.hpp"

namespace fq::menu_panel {
namespace {

void collect_descendants(const PanelMap& panels, const std::string& label,
                         std::vector<std::string>& found) {
  for (const auto& [child, record] : panels.records) {
    if (record.pinned || record.parent != label) continue;
    collect_descendants(panels, child, found);
    found.push_back(child);
  }
}

}  // namespace

bool panel_path_gone(const std::vector<platform::MenuNode>& tree, const PanelRecord& record) {
  if (record.pinned) return false;
  const std::vector<platform::MenuNode>* level = &tree;
  for (const std::string& key : record.path) {
    const platform::MenuNode* found = nullptr;
    for (const platform::MenuNode& node : *level) {
      if (node.kind == platform::MenuNode::Kind::sub && node.key == key) {
        found = &node;
        break;
      }
    }
    if (!found) return true;
    level = &found->items;
  }
  return false;
}

std::vector<std::string> remove_panel_tree(PanelMap& panels, const std::string& label) {
  if (!panels.records.contains(label)) return {};
  std::vector<std::string> removed;
  collect_descendants(panels, label, removed);
  removed.push_back(label);
  for (const std::string& gone : removed) panels.records.erase(gone);
  return removed;
}

void close_panel_windows(platform::Shell& shell, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) {
    try {
      if (shell.window(label)) shell.close_window(label);
    } catch (const platform::ShellError&) {
      // A panel window that went away on its own needs no closing.
    }
  }
}

}  // namespace fq::menu_panel
