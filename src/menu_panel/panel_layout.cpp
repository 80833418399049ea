/*
 * Opens, places and pins the panel windows. A sub-panel begins as a record in open_sub_panel,
 * which posts the making of its window to the main thread; panel_ready then places and shows it
 * once its size is known. Records change under the `panels` lock and windows are moved or closed
 * after its release, so a label is looked up again whenever the lock is retaken.
 */
#include "menu_panel/panel_layout.hpp"

#include <algorithm>
#include <cmath>

#include "menu_panel/panel_windows.hpp"
#include "menu_panel/pins.hpp"
#include "menu_panel/placement.hpp"
#include "menu_panel/window_ops.hpp"

namespace fq::menu_panel {
namespace {

// A point that tells which screen the panel belongs to. Without a position it comes from the
// anchor: an icon at x 100 with width 20 gives x 110, its middle.
ScreenPoint reference_point(const PanelRecord& record) {
  if (record.position) return *record.position;
  if (const auto* icon = std::get_if<RectAnchor>(&record.anchor)) {
    return {icon->rect.x + icon->rect.width / 2, icon->rect.y + icon->rect.height / 2};
  }
  if (const auto* row = std::get_if<SubAnchor>(&record.anchor)) return {row->right, row->top};
  return std::get<ExactAnchor>(record.anchor).at;
}

}  // namespace

void panel_ready(const PanelHost& host, const std::string& label, double width, double height) {
  // The lock lasts for this statement only; the window calls below work from the copy.
  const auto record = clone_panel_record(*host.menu.panels.lock(), label);
  if (!record) return;
  if (record->late) return late_root_panel_ready(host, label);
  const double scale = scale_of(host.shell, label);
  // The limits apply to the page's own units, before scaling. Rounding up keeps the window from
  // being smaller than its content: a width of 200.5 within the limits gives 301 at scale 1.5.
  const double w = std::ceil(std::clamp(width, kMinPanelWidth, kMaxPanelWidth) * scale);
  const double h = std::ceil(std::clamp(height, kMinPanelHeight, kMaxPanelHeight) * scale);
  const ScreenPoint reference = reference_point(*record);
  const auto area = area_at(host.shell, reference);
  if (!area) return;

  ScreenPoint target;
  // A panel already on screen that reports a new size stays where it is now, which may differ from
  // the recorded position, and is only clamped again.
  if (record->shown) {
    const auto now = outer_rect(host.shell, label);
    target = clamp_to_work_area(now ? ScreenPoint{now->x, now->y} : reference, w, h, *area);
  } else if (record->position) {
    target = clamp_to_work_area(*record->position, w, h, *area);
  } else {
    target = place_panel(record->anchor, w, h, *area);
  }
  move_window(host.shell, label, target, w, h);
  // Showing, focusing and saving belong to the first report; later ones only resize.
  if (record->shown) return;

  {
    auto panels = host.menu.panels.lock();
    const auto found = panels->records.find(label);
    if (found != panels->records.end()) {
      found->second.shown = true;
      found->second.position = target;
    }
  }
  ignore_window_errors([&] { host.shell.show_window(label); });
  // A root panel takes the focus by itself, while a sub-panel or a pinned one does so only when
  // asked.
  if (record->focus_first || (!record->parent && !record->pinned)) {
    ignore_window_errors([&] { host.shell.focus_window(label); });
  }
  if (record->pinned) save_menu_pins(host);
}

void open_sub_panel(const PanelHost& host, const std::string& caller, const std::string& key,
                    double top, bool focus, bool pinned) {
  const auto parent_rect = outer_rect(host.shell, caller);
  if (!parent_rect) return;
  const double scale = scale_of(host.shell, caller);
  // `top` is in the caller page's units, measured from its window's top: with the window at y 200
  // and scale 2, a top of 40 gives 280. NaN is tested apart because std::max would hand it
  // through.
  const SubAnchor anchor{parent_rect->x, parent_rect->x + parent_rect->width,
                         parent_rect->y + (std::isnan(top) ? 0 : std::max(top, 0.0)) * scale};
  std::vector<std::string> closing;
  std::string label;
  {
    auto panels = host.menu.panels.lock();
    const auto record = clone_panel_record(*panels, caller);
    if (!record) return;
    std::vector<std::string> path = record->path;
    path.push_back(key);
    // Asking again for a sub-panel that is already open leaves it and its descendants alone. A
    // pinned request skips this test, since it replaces its twins below.
    if (!pinned) {
      const bool open = std::ranges::any_of(panels->records, [&](const auto& entry) {
        return entry.second.parent == caller && !entry.second.pinned && entry.second.path == path;
      });
      if (open) return;
    }
    // A panel has one unpinned branch open at a time, so the previous one goes before the new
    // record is added.
    closing = panel_descendants(*panels, caller);
    remove_panels(*panels, closing);
    if (pinned) {
      // Gathered first, because erasing from the map inside the loop over it could invalidate the
      // iterator.
      std::vector<std::string> twins;
      for (const auto& [other, other_record] : panels->records) {
        if (other_record.pinned && other_record.path == path) twins.push_back(other);
      }
      for (const std::string& twin : twins) {
        for (std::string& removed : remove_panel_tree(*panels, twin)) {
          closing.push_back(std::move(removed));
        }
      }
    }
    // Without a parent, a pinned panel is not among the caller's descendants and stays when they
    // are closed.
    label = add_panel_entry(*panels, std::move(path), pinned,
                            pinned ? std::nullopt : std::optional<std::string>(caller), anchor);
  }
  close_panel_windows(host.shell, closing);

  std::optional<ScreenPoint> position;
  if (pinned) {
    const auto rects = pinned_panel_rects(host, label);
    if (const auto area = area_at(host.shell, {parent_rect->x, parent_rect->y})) {
      // The page has not reported its size yet, so the search for a free place uses the starting
      // size.
      const double w = kStartPanelWidth * scale;
      const double h = kStartPanelHeight * scale;
      const ScreenPoint start = place_panel(anchor, w, h, *area);
      position = avoid_pinned_overlap({start.x, start.y, w, h}, rects, *area);
    }
  }
  {
    auto panels = host.menu.panels.lock();
    const auto found = panels->records.find(label);
    if (found != panels->records.end()) {
      // With a position set, panel_ready uses it instead of placing the panel by its anchor.
      if (position) found->second.position = position;
      found->second.focus_first = focus;
    }
  }
  // The host and label are captured by copy, since the task may run after this call has returned.
  host.shell.post_to_main([host, label] { create_sub_panel_window(host, label); });
}

void pin_panel(const PanelHost& host, const std::string& label, bool pinned) {
  bool known = false;
  std::vector<std::string> closing;
  {
    auto panels = host.menu.panels.lock();
    const auto found = panels->records.find(label);
    known = found != panels->records.end();
    if (known && pinned) {
      const std::vector<std::string> path = found->second.path;
      found->second.pinned = true;
      found->second.parent.reset();
      // The panel's own sub-panels stay open. Those of a removed twin need no walk of their own:
      // they are unpinned and not in `own`, so they go as strays.
      const std::vector<std::string> own = panel_descendants(*panels, label);
      for (const auto& [other, record] : panels->records) {
        if (other == label) continue;
        const bool twin = record.pinned && record.path == path;
        const bool stray = !record.pinned && std::ranges::find(own, other) == own.end();
        if (twin || stray) closing.push_back(other);
      }
      remove_panels(*panels, closing);
    } else if (known) {
      // The parent is not brought back, so the panel now counts as an unpinned root panel.
      found->second.pinned = false;
    }
  }
  close_panel_windows(host.shell, closing);

  if (pinned) {
    const auto rects = pinned_panel_rects(host, label);
    const auto rect = outer_rect(host.shell, label);
    const auto area = rect ? area_at(host.shell, {rect->x, rect->y}) : std::nullopt;
    if (area) {
      const ScreenPoint free = avoid_pinned_overlap(*rect, rects, *area);
      // The window moves only if its place was taken, but the position is recorded either way, so
      // that the save below finds it.
      if (free != ScreenPoint{rect->x, rect->y}) {
        move_window(host.shell, label, free, rect->width, rect->height);
      }
      auto panels = host.menu.panels.lock();
      if (const auto found = panels->records.find(label); found != panels->records.end()) {
        found->second.position = free;
      }
    }
  }
  ignore_window_errors(
      [&] { host.shell.emit_to(label, "menu-panel", pinned ? "pinned" : "unpinned"); });
  save_menu_pins(host);
}

}  // namespace fq::menu_panel
