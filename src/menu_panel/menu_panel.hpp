#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/menu_node.hpp"
#include "platform/shell.hpp"
#include "util/locked.hpp"

namespace fq::menu_panel {

// A point on the screen, physical pixels.
struct ScreenPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// What a panel is placed against, physical pixels: the tray icon, the row of the parent panel
// that opened it, or a stored position.
struct RectAnchor {
  platform::ScreenRect rect;
  bool operator==(const RectAnchor&) const = default;
};
struct SubAnchor {
  double left = 0;   // the parent window's outer left edge
  double right = 0;  // and right edge
  double top = 0;    // the screen y of the row
  bool operator==(const SubAnchor&) const = default;
};
struct ExactAnchor {
  ScreenPoint at;
  bool operator==(const ExactAnchor&) const = default;
};
using PanelAnchor = std::variant<RectAnchor, SubAnchor, ExactAnchor>;

// One open (or opening) menu panel.
struct PanelRecord {
  // The window's outer top-left; none until first placed (torn-off and restored panels get it
  // when they are made).
  std::optional<ScreenPoint> position;
  PanelAnchor anchor;
  std::vector<std::string> path;      // sub-menu keys from the root level to the level shown
  std::optional<std::string> parent;  // the panel it was opened from; never for pinned panels
  bool pinned = false;
  bool shown = false;  // the page reported its size and the window was shown
  bool focus_first = false;
  // A root panel whose page did not report in time: kept hidden only to hear that page again,
  // since a page that was merely busy then brings the panels back.
  bool late = false;
  bool operator==(const PanelRecord&) const = default;
};

struct PanelMap {
  // By window label, in byte order of the labels: the order pins are saved in.
  std::map<std::string, PanelRecord> records;
  std::uint32_t counter = 0;  // the number of the last label handed out
};

// The state of the tray menu's panels. Lock rules: `nodes` and `panels` are never held
// together, no window is touched while `panels` is held, and the saved state is locked only
// after `panels` was released.
struct MenuPanel {
  util::Locked<std::vector<platform::MenuNode>> nodes;  // the current tray menu tree
  util::Locked<PanelMap> panels;
  // Bumped by every move of a pinned panel: a delayed save runs only for the last move.
  std::atomic<std::uint64_t> generation{0};
  // While set, the native menu serves the tray: from a failed root panel until its page reports
  // after all, or for the rest of the process.
  std::atomic<bool> native{false};
};

// --- Under the `panels` lock

// Adds a record under the next label ("menu-" and the counter), which it answers; labels are
// never reused.
std::string add_panel_entry(PanelMap& panels, std::vector<std::string> path, bool pinned,
                            std::optional<std::string> parent, PanelAnchor anchor);
// Never a late root panel: it waits for its page alone.
std::vector<std::string> unpinned_panel_labels(const PanelMap& panels);
// The unpinned panels opened from this one, and from those, in the order found; never the
// panel itself. Pinned panels are nobody's descendants.
std::vector<std::string> panel_descendants(const PanelMap& panels, const std::string& label);
void remove_panels(PanelMap& panels, const std::vector<std::string>& labels);
// Removes the panel and its descendants; their labels, descendants first. Empty for a label
// without a record.
std::vector<std::string> remove_panel_tree(PanelMap& panels, const std::string& label);
std::optional<PanelRecord> clone_panel_record(const PanelMap& panels, const std::string& label);

// Whether an unpinned panel's level no longer exists in the tree.
bool panel_path_gone(const std::vector<platform::MenuNode>& tree, const PanelRecord& record);

// --- Taking the locks themselves

std::vector<platform::MenuNode> current_menu_nodes(MenuPanel& menu);

// Destroys the windows of these panels at once; errors are dropped.
void close_panel_windows(platform::Shell& shell, const std::vector<std::string>& labels);

// Removes every unpinned record, then closes their windows.
void dismiss_unpinned_panels(platform::Shell& shell, MenuPanel& menu);

}  // namespace fq::menu_panel
