#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window_hook.hpp"
#include "commands/menu/menu_commands.hpp"
#include "menu_panel/menu_panel.hpp"
#include "support/headless_app.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"
#include "tray/card.hpp"

namespace fq::testing {

// The program on the headless shell with one 1920 x 1080 monitor (taskbar 40 px at the
// bottom), a tray icon near the bottom right and a data folder for the pins.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    // HeadlessApp's own "menu-1" stands for a panel page; these tests open real ones.
    app.shell->close_window("menu-1");
    app.shell->add_monitor({0, 0, 1920, 1080}, {1, {0, 0, 1920, 1040}});
    app.shell->create_tray_icon({"main", "ferroquill"});
    app.state.data_dir = data.path();
    app.shell->set_window_event_handler([this](const platform::WindowEvent& event) {
      return app::on_window_event(app.state, event);
    });
    test_log_folder();
  }

  menu_panel::PanelHost host() { return commands::panel_host(app.state); }

  // A right click on the tray icon; answers the new root panel's label once its window exists.
  std::string right_click() {
    platform::TrayIconEvent event;
    event.button = platform::TrayIconEvent::Button::right;
    event.icon = {1880, 1050, 24, 24};
    tray::on_tray_icon_event(*app.shell, app.state.tray, app.state.card, host(), event);
    app.shell->drain_main_queue();
    const auto panels = app.state.menu_panel.panels.lock();
    return "menu-" + std::to_string(panels->counter);
  }

  platform::Answer call(const std::string& label, const std::string& command,
                        nlohmann::json args = nlohmann::json::object()) {
    return app.call(label, command, std::move(args));
  }
  // A call that must succeed; its value.
  nlohmann::ordered_json ok(const std::string& label, const std::string& command,
                            nlohmann::json args = nlohmann::json::object()) {
    const platform::Answer answer = call(label, command, std::move(args));
    EXPECT_TRUE(answer.ok) << command << ": " << answer.value.dump();
    app.shell->drain_main_queue();
    return answer.value;
  }
  void ready(const std::string& label, double width = 250, double height = 300) {
    ok(label, "menu_ready", {{"width", width}, {"height", height}});
  }
  // Opens the caller's sub item and answers the new panel's label.
  std::string open_sub(const std::string& caller, const std::string& key, double top = 40,
                       bool focus = false) {
    ok(caller, "menu_open_sub", {{"key", key}, {"top", top}, {"focus", focus}});
    return last_label();
  }
  std::string tear_off(const std::string& caller, const std::string& key, double top = 40) {
    ok(caller, "menu_pin_sub", {{"key", key}, {"top", top}});
    return last_label();
  }

  std::string last_label() {
    return "menu-" + std::to_string(app.state.menu_panel.panels.lock()->counter);
  }
  std::optional<menu_panel::PanelRecord> record(const std::string& label) {
    return menu_panel::clone_panel_record(*app.state.menu_panel.panels.lock(), label);
  }
  std::vector<std::string> open_panels() {
    std::vector<std::string> labels;
    for (const auto& [label, record] : app.state.menu_panel.panels.lock()->records) {
      labels.push_back(label);
    }
    return labels;
  }
  bool has_window(const std::string& label) const { return app.shell->window(label).has_value(); }
  std::vector<state::PinRecord> saved_pins() { return app.state.saved_state.lock()->menu_pins; }
  std::size_t log_count(const std::string& line) const {
    const std::string log = read_file(test_log_folder() / "host.log");
    std::size_t count = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }
  std::size_t steps(const std::string& operation, const std::string& target = {}) const {
    const auto all = app.shell->steps();
    return std::ranges::count_if(all, [&](const platform::headless::ShellStep& step) {
      return step.operation == operation && (target.empty() || step.target == target);
    });
  }

  HeadlessApp app;
  TempDir data;
};

}  // namespace fq::testing
