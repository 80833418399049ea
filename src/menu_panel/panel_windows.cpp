#include "menu_panel/panel_windows.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/app_identity.hpp"
#include "logs/host_log.hpp"
#include "menu_panel/native_menu.hpp"
#include "menu_panel/pins.hpp"
#include "menu_panel/placement.hpp"

namespace fq::menu_panel {
namespace {

template <class Step>
void attempt(Step&& step) {
  try {
    step();
  } catch (const platform::ShellError&) {
    // A window operation of the panels never fails a click or a command.
  }
}

template <class Integer>
Integer window_coordinate(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(std::clamp(std::trunc(value),
                                         double(std::numeric_limits<Integer>::min()),
                                         double(std::numeric_limits<Integer>::max())));
}

double scale_of(const platform::Shell& shell, const std::string& label) {
  const auto window = shell.window(label);
  return window && window->scale > 0 ? window->scale : 1;
}

std::optional<platform::ScreenRect> outer_rect(const platform::Shell& shell,
                                               const std::string& label) {
  const auto window = shell.window(label);
  if (!window) return std::nullopt;
  return platform::ScreenRect{double(window->rect.x), double(window->rect.y),
                              double(window->rect.width), double(window->rect.height)};
}

std::optional<platform::ScreenRect> area_at(const platform::Shell& shell, ScreenPoint point) {
  return work_area_at(shell.monitors(), point);
}

std::vector<platform::ScreenRect> pinned_panel_rects(const PanelHost& host,
                                                     const std::string& leave_out) {
  std::vector<std::string> labels;
  {
    const auto panels = host.menu.panels.lock();
    for (const auto& [label, record] : panels->records) {
      if (record.pinned && label != leave_out) labels.push_back(label);
    }
  }
  std::vector<platform::ScreenRect> rects;
  for (const std::string& label : labels) {
    if (auto rect = outer_rect(host.shell, label)) rects.push_back(*rect);
  }
  return rects;
}

void move_window(platform::Shell& shell, const std::string& label, ScreenPoint at, double width,
                 double height) {
  const platform::WindowRect rect{
      window_coordinate<std::int32_t>(at.x), window_coordinate<std::int32_t>(at.y),
      window_coordinate<std::uint32_t>(width), window_coordinate<std::uint32_t>(height)};
  attempt([&] { shell.set_window_rect(label, rect); });
}

ScreenPoint reference_point(const PanelRecord& record) {
  if (record.position) return *record.position;
  if (const auto* icon = std::get_if<RectAnchor>(&record.anchor)) {
    return {icon->rect.x + icon->rect.width / 2, icon->rect.y + icon->rect.height / 2};
  }
  if (const auto* row = std::get_if<SubAnchor>(&record.anchor)) return {row->right, row->top};
  return std::get<ExactAnchor>(record.anchor).at;
}

void remove_record(const PanelHost& host, const std::string& label) {
  host.menu.panels.lock()->records.erase(label);
}

void create_panel_window(const PanelHost& host, const std::string& label) {
  host.shell.create_window(panel_window_options(label));
}

void create_sub_panel_window(const PanelHost& host, const std::string& label) {
  try {
    create_panel_window(host, label);
  } catch (const platform::ShellError&) {
    remove_record(host, label);
  }
}

void watch_root_panel(const PanelHost& host, const std::string& label) {
  bool waiting = false;
  {
    const auto panels = host.menu.panels.lock();
    const auto record = clone_panel_record(*panels, label);
    waiting = record && !record->shown;
  }
  if (!waiting) return;
  logs::host_log("warn", "tray menu panel never reported ready");
  std::vector<std::string> closing = remove_panel_tree(*host.menu.panels.lock(), label);
  close_panel_windows(host.shell, closing);
  use_native_menu(host.shell, host.menu);
}

void create_root_panel_window(const PanelHost& host, const std::string& label) {
  try {
    create_panel_window(host, label);
  } catch (const platform::ShellError& error) {
    logs::host_log("warn", std::string("tray menu panel not built: ") + error.what());
    remove_record(host, label);
    use_native_menu(host.shell, host.menu);
    return;
  }
  host.shell.post_delayed(kReadyWatchdog, [host, label] { watch_root_panel(host, label); });
}

void create_restored_panels(const PanelHost& host, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) create_sub_panel_window(host, label);
}

void close_panels_after_focus_loss(const PanelHost& host) {
  const std::vector<std::string> labels = unpinned_panel_labels(*host.menu.panels.lock());
  const bool kept_focus = std::ranges::any_of(labels, [&host](const std::string& label) {
    const auto window = host.shell.window(label);
    return window && window->focused;
  });
  if (kept_focus) return;
  remove_panels(*host.menu.panels.lock(), labels);
  close_panel_windows(host.shell, labels);
}

void save_pins_after_move(const PanelHost& host, std::uint64_t generation) {
  if (host.menu.generation.load() == generation) save_menu_pins(host);
}

}  // namespace

platform::WindowOptions panel_window_options(const std::string& label) {
  platform::WindowOptions options;
  options.label = label;
  options.page = "tray-menu.html";
  options.title = std::string(config::kProductName);
  options.width = kStartPanelWidth;
  options.height = kStartPanelHeight;
  options.visible = false;
  options.focused = false;
  options.resizable = false;
  options.decorations = false;
  options.transparent = true;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.browser_menus = false;
  return options;
}

void open_root_panel(const PanelHost& host, const platform::ScreenRect& icon) {
  if (host.menu.native) return;
  std::vector<std::string> closing;
  std::string label;
  {
    auto panels = host.menu.panels.lock();
    closing = unpinned_panel_labels(*panels);
    remove_panels(*panels, closing);
    label = add_panel_entry(*panels, {}, false, std::nullopt, RectAnchor{icon});
  }
  close_panel_windows(host.shell, closing);
  // Built once this click's handling is over, as a page call's work is.
  host.shell.post_to_main([host, label] { create_root_panel_window(host, label); });
}

void panel_ready(const PanelHost& host, const std::string& label, double width, double height) {
  const auto record = clone_panel_record(*host.menu.panels.lock(), label);
  if (!record) return;
  const double scale = scale_of(host.shell, label);
  const double w = std::ceil(std::clamp(width, kMinPanelWidth, kMaxPanelWidth) * scale);
  const double h = std::ceil(std::clamp(height, kMinPanelHeight, kMaxPanelHeight) * scale);
  const ScreenPoint reference = reference_point(*record);
  const auto area = area_at(host.shell, reference);
  if (!area) return;

  ScreenPoint target;
  if (record->shown) {
    const auto now = outer_rect(host.shell, label);
    target = clamp_to_work_area(now ? ScreenPoint{now->x, now->y} : reference, w, h, *area);
  } else if (record->position) {
    target = clamp_to_work_area(*record->position, w, h, *area);
  } else {
    target = place_panel(record->anchor, w, h, *area);
  }
  move_window(host.shell, label, target, w, h);
  if (record->shown) return;

  {
    auto panels = host.menu.panels.lock();
    const auto found = panels->records.find(label);
    if (found != panels->records.end()) {
      found->second.shown = true;
      found->second.position = target;
    }
  }
  attempt([&] { host.shell.show_window(label); });
  if (record->focus_first || (!record->parent && !record->pinned)) {
    attempt([&] { host.shell.focus_window(label); });
  }
  if (record->pinned) save_menu_pins(host);
}

void open_sub_panel(const PanelHost& host, const std::string& caller, const std::string& key,
                    double top, bool focus, bool pinned) {
  const auto parent_rect = outer_rect(host.shell, caller);
  if (!parent_rect) return;
  const double scale = scale_of(host.shell, caller);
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
    if (!pinned) {
      const bool open = std::ranges::any_of(panels->records, [&](const auto& entry) {
        return entry.second.parent == caller && !entry.second.pinned && entry.second.path == path;
      });
      if (open) return;
    }
    closing = panel_descendants(*panels, caller);
    remove_panels(*panels, closing);
    if (pinned) {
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
    label = add_panel_entry(*panels, std::move(path), pinned,
                            pinned ? std::nullopt : std::optional<std::string>(caller), anchor);
  }
  close_panel_windows(host.shell, closing);

  std::optional<ScreenPoint> position;
  if (pinned) {
    const auto rects = pinned_panel_rects(host, label);
    if (const auto area = area_at(host.shell, {parent_rect->x, parent_rect->y})) {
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
      if (position) found->second.position = position;
      found->second.focus_first = focus;
    }
  }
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
      const std::vector<std::string> own = panel_descendants(*panels, label);
      for (const auto& [other, record] : panels->records) {
        if (other == label) continue;
        const bool twin = record.pinned && record.path == path;
        const bool stray = !record.pinned && std::ranges::find(own, other) == own.end();
        if (twin || stray) closing.push_back(other);
      }
      remove_panels(*panels, closing);
    } else if (known) {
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
      if (free != ScreenPoint{rect->x, rect->y}) {
        move_window(host.shell, label, free, rect->width, rect->height);
      }
      auto panels = host.menu.panels.lock();
      if (const auto found = panels->records.find(label); found != panels->records.end()) {
        found->second.position = free;
      }
    }
  }
  attempt([&] { host.shell.emit_to(label, "menu-panel", pinned ? "pinned" : "unpinned"); });
  save_menu_pins(host);
}

void on_panel_window_event(const PanelHost& host, const platform::WindowEvent& event) {
  switch (event.kind) {
    case platform::WindowEvent::Kind::moved: {
      bool pinned = false;
      {
        auto panels = host.menu.panels.lock();
        const auto found = panels->records.find(event.label);
        if (found == panels->records.end() || !found->second.shown) return;
        found->second.position = ScreenPoint{double(event.x), double(event.y)};
        pinned = found->second.pinned;
      }
      if (!pinned) return;
      const std::uint64_t generation = ++host.menu.generation;
      host.shell.post_delayed(kPinSaveDelay,
                              [host, generation] { save_pins_after_move(host, generation); });
      return;
    }
    case platform::WindowEvent::Kind::focus_lost:
      host.shell.post_delayed(kFocusLossDelay, [host] { close_panels_after_focus_loss(host); });
      return;
    case platform::WindowEvent::Kind::close_requested:
      return;
  }
}

void restore_pinned_panels(const PanelHost& host) {
  const std::vector<state::PinRecord> pins = host.saved_state.lock()->menu_pins;
  if (pins.empty() || host.menu.native) return;
  const std::vector<std::string> labels = add_restored_panels(*host.menu.panels.lock(), pins);
  if (labels.empty()) return;
  host.shell.post_to_main([host, labels] { create_restored_panels(host, labels); });
}

}  // namespace fq::menu_panel
