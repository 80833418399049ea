/*
 * Answers the commands sent by the menu panels, where the caller's window label tells which panel
 * is meant. Panel records sit in a locked list in the shared state, while the windows are handled
 * through the shell. Commands that close panels take the records out under the lock, release it,
 * and then close the windows by the collected labels. Choosing an item posts its action to the
 * main thread instead of running it inside the command.
 */
#include "commands/menu/menu_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "menu_panel/panel_layout.hpp"
#include "menu_panel/panel_windows.hpp"
#include "menu_panel/pins.hpp"
#include "tray/tray_actions.hpp"
#include "tray/tray_menu.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;

constexpr std::size_t kMaxMenuItemIdBytes = 300;

// Swallows only ShellError; other exceptions still reach the caller.
template <class Step>
void attempt(Step&& step) {
  try {
    step();
  } catch (const platform::ShellError&) {
    // Window operations of the panels never fail a command.
  }
}

}  // namespace

menu_panel::PanelHost panel_host(AppState& state) {
  return {*state.shell, state.menu_panel, state.saved_state, state.data_dir};
}

ordered_json menu_state(AppState& state, const platform::Caller& caller) {
  const std::string label = caller.label();
  // The guard is a temporary that ends with this statement, so the lock is free again before the
  // menu nodes are fetched. A label without a record answers null.
  const auto record = menu_panel::clone_panel_record(*state.menu_panel.panels.lock(), label);
  if (!record) return nullptr;
  const auto nodes = menu_panel::current_menu_nodes(state.menu_panel);
  ordered_json answer;
  answer["label"] = label;
  answer["path"] = record->path;
  answer["pinned"] = record->pinned;
  answer["hasParent"] = record->parent.has_value();
  answer["focusFirst"] = record->focus_first;
  answer["nodes"] = tray::menu_nodes_json(nodes);
  return answer;
}

CommandWork menu_ready(const Args& args) {
  const double width = args.number("width");
  const double height = args.number("height");
  return [=](AppState& state, const platform::Caller& caller) {
    menu_panel::panel_ready(panel_host(state), caller.label(), width, height);
    // A default-built ordered_json is JSON null, the same answer as the nullptr returned by other
    // commands here.
    return ordered_json();
  };
}

CommandWork menu_open_sub(const Args& args) {
  const std::string key = args.text("key");
  const double top = args.number("top");
  const bool focus = args.boolean("focus");
  return [=](AppState& state, const platform::Caller& caller) {
    menu_panel::open_sub_panel(panel_host(state), caller.label(), key, top, focus, false);
    return ordered_json();
  };
}

// Makes the same call as menu_open_sub, but with focus fixed to false and the last flag set to
// true.
CommandWork menu_pin_sub(const Args& args) {
  const std::string key = args.text("key");
  const double top = args.number("top");
  return [=](AppState& state, const platform::Caller& caller) {
    menu_panel::open_sub_panel(panel_host(state), caller.label(), key, top, false, true);
    return ordered_json();
  };
}

ordered_json menu_close_subs(AppState& state, const platform::Caller& caller) {
  std::vector<std::string> closing;
  {
    // Finding and removing the descendants under one lock keeps the list from changing in between.
    // The inner block ends the lock before the windows are closed.
    auto panels = state.menu_panel.panels.lock();
    closing = menu_panel::panel_descendants(*panels, caller.label());
    menu_panel::remove_panels(*panels, closing);
  }
  menu_panel::close_panel_windows(*state.shell, closing);
  return nullptr;
}

CommandWork menu_close(const Args& args) {
  const bool refocus_parent = args.boolean("refocusParent");
  return [=](AppState& state, const platform::Caller& caller) {
    const std::string label = caller.label();
    std::optional<menu_panel::PanelRecord> record;
    std::vector<std::string> closing;
    {
      auto panels = state.menu_panel.panels.lock();
      // The record has to be fetched before remove_panel_tree runs, because its parent and pinned
      // mark are still needed after the removal.
      record = menu_panel::clone_panel_record(*panels, label);
      closing = menu_panel::remove_panel_tree(*panels, label);
    }
    platform::Shell& shell = *state.shell;
    // The parent window may already be gone even though the record names it, so it is looked up
    // first.
    if (refocus_parent && record && record->parent && shell.window(*record->parent)) {
      // Two separate attempts, so a failed focus call does not keep the parent page from getting
      // its "focus" message.
      attempt([&] { shell.focus_window(*record->parent); });
      attempt([&] { shell.emit_to(*record->parent, "menu-panel", "focus"); });
    }
    menu_panel::close_panel_windows(shell, closing);
    // Pins are written only when the closed panel was pinned, and only after its record has left
    // the list.
    if (record && record->pinned) menu_panel::save_menu_pins(panel_host(state));
    return ordered_json();
  };
}

// Works on all panels alike, so the caller's label is not used.
ordered_json menu_dismiss(AppState& state, const platform::Caller&) {
  menu_panel::dismiss_unpinned_panels(*state.shell, state.menu_panel);
  return nullptr;
}

CommandWork menu_pin(const Args& args) {
  const bool pinned = args.boolean("pinned");
  return [=](AppState& state, const platform::Caller& caller) {
    menu_panel::pin_panel(panel_host(state), caller.label(), pinned);
    return ordered_json();
  };
}

// The posted action holds its own copy of the id but only a reference to the state, so the state
// must outlive work queued on the main thread.
CommandWork menu_select(const Args& args) {
  const std::string id = args.text("id");
  return [=](AppState& state, const platform::Caller& caller) {
    // The length is tested first, so an overlong id is refused without being looked up.
    if (id.size() > kMaxMenuItemIdBytes || !tray::tray_action_for_id(id)) {
      throw command_error("unknown menu item");
    }
    const auto record =
        menu_panel::clone_panel_record(*state.menu_panel.panels.lock(), caller.label());
    // A caller without a record is treated like an unpinned panel; choosing from a pinned panel
    // dismisses nothing.
    if (!record || !record->pinned) {
      menu_panel::dismiss_unpinned_panels(*state.shell, state.menu_panel);
    }
    // The action (opening the main window, quitting...) runs after this answer.
    state.shell->post_to_main(
        [&state, id] { tray::on_tray_menu_event(*state.shell, state.tray, id); });
    return ordered_json();
  };
}

}  // namespace fq::commands
