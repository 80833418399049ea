/*
 * Brings the tray in line with a summary in the order tooltip, menu, image, and stores the summary
 * only at the end. After an error the earlier summary stays stored, so sending the same one again
 * runs the steps anew. The menu step compares against its own stored tree, so such a repeat does
 * not disturb the panels when the menu is unchanged.
 */
#include "tray/tray_update.hpp"

#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "menu_panel/native_menu.hpp"
#include "tray/attention_badge.hpp"
#include "tray/menu_text.hpp"
#include "tray/tray_menu.hpp"

namespace fq::tray {
namespace {

const std::string kTrayIcon(config::kMainWindow);

// Window labels copied out of the panel records, so that they can be used once the lock is
// released.
struct PanelChanges {
  std::vector<std::string> closed;
  std::vector<std::string> left;
};

// Records change under the lock; windows are only touched after it is released.
PanelChanges drop_gone_panels(menu_panel::MenuPanel& panels, const MenuTree& tree) {
  PanelChanges changes;
  auto map = panels.panels.lock();
  // Labels are collected first, because removing records during the walk could invalidate its
  // iterator.
  std::vector<std::string> gone;
  for (const auto& [label, record] : map->records) {
    if (menu_panel::panel_path_gone(tree, record)) gone.push_back(label);
  }
  for (const std::string& label : gone) {
    for (std::string& removed : menu_panel::remove_panel_tree(*map, label)) {
      changes.closed.push_back(std::move(removed));
    }
  }
  // Read after the removals, so no closed panel is sent the new tree.
  for (const auto& [label, record] : map->records) changes.left.push_back(label);
  return changes;
}

void apply_tree(platform::Shell& shell, menu_panel::MenuPanel& panels, MenuTree tree) {
  bool changed = false;
  {
    // Comparing and storing share one lock, so no other writer gets in between; the block releases
    // it before the panel records are locked.
    auto nodes = panels.nodes.lock();
    changed = !menu_trees_equal(*nodes, tree);
    *nodes = tree;
  }
  if (!changed) return;
  const PanelChanges changes = drop_gone_panels(panels, tree);
  menu_panel::close_panel_windows(shell, changes.closed);
  const auto model = menu_nodes_json(tree);
  for (const std::string& label : changes.left) {
    try {
      shell.emit_to(label, "menu-model", model);
    } catch (const platform::ShellError&) {
      // A panel that cannot hear the tree shows the old one until it asks again.
    }
  }
  if (panels.native) menu_panel::rebuild_native_tray_menu(shell, panels);
}

}  // namespace

util::ErrorText tray_update(platform::Shell& shell, TrayState& tray, menu_panel::MenuPanel& panels,
                            const TraySummary& summary) {
  if (!shell.has_tray_icon(kTrayIcon)) return std::nullopt;
  if (*tray.last_summary.lock() == summary) return std::nullopt;

  std::string tooltip = cut_label(summary.tooltip, 120);
  // A tooltip that is empty after cutting falls back to the product name.
  if (tooltip.empty()) tooltip = config::kProductName;
  try {
    shell.set_tray_tooltip(kTrayIcon, tooltip);
  } catch (const platform::ShellError& error) {
    return error.what();
  }

  apply_tree(shell, panels, normalized_tray_menu(summary));

  // Without a default icon the image step is skipped, and the summary still counts as applied.
  if (auto icon = shell.default_window_icon()) {
    // The image is set at zero attention too, which replaces a badged one from before.
    if (summary.attention > 0) draw_attention_badge(*icon);
    try {
      shell.set_tray_image(kTrayIcon, *icon);
    } catch (const platform::ShellError& error) {
      return error.what();
    }
  }
  *tray.last_summary.lock() = summary;
  return std::nullopt;
}

}  // namespace fq::tray
