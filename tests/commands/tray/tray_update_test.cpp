/*
 * Sends JSON summaries to the `tray_update` command in a headless application and reads the
 * outcome from what the shell recorded: the tray icon's state, the ordered steps and the events
 * sent to windows. The fixture first gives the program a window icon, a tray icon and the default
 * menu tree. Several tests send equal or nearly equal summaries in a row, because the command
 * remembers the last one it applied and skips work that would change nothing. Order counts in the
 * panel test, where closing, telling and redrawing must follow each other in one sequence.
 */
#include <gtest/gtest.h>

#include "support/headless_app.hpp"
#include "tray/attention_badge.hpp"
#include "tray/tray_menu.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using platform::headless::SentEvent;
using platform::headless::ShellStep;

platform::RgbaImage plain_icon() {
  // 32 x 32 pixels of 4 bytes make 4096 bytes, all 90. With such an even fill, a badge drawn on
  // the icon shows up in a plain image comparison.
  return {32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 90)};
}

// The program with its tray icon "main", an icon of its own and the default tree.
class TrayUpdate : public ::testing::Test {
 protected:
  TrayUpdate() {
    // The badge is drawn over this icon, and a summary without attention is expected to bring it
    // back unchanged.
    app.shell->set_default_window_icon(plain_icon());
    app.shell->create_tray_icon({"main", "ferroquill"});
    *app.state.menu_panel.nodes.lock() = tray::normalized_tray_menu({});
  }
  // Sends the summary from the main window and hands back the whole answer, so that refusals can
  // be compared as well as successes.
  platform::Answer update(json summary) {
    return app.call("main", "tray_update", json{{"summary", std::move(summary)}});
  }
  // Leaves out steps such as the creation of the windows a test sets up, and keeps the rest in the
  // order they happened, so a test can compare the complete list.
  std::vector<ShellStep> tray_steps() const {
    std::vector<ShellStep> steps;
    for (const auto& step : app.shell->steps()) {
      if (step.operation.starts_with("set_tray") || step.operation == "emit_to" ||
          step.operation == "close_window") {
        steps.push_back(step);
      }
    }
    return steps;
  }
  static menu_panel::PanelRecord panel(std::vector<std::string> path,
                                       std::optional<std::string> parent, bool pinned) {
    menu_panel::PanelRecord record;
    record.path = std::move(path);
    record.parent = std::move(parent);
    record.pinned = pinned;
    return record;
  }
  // A panel needs both a window in the shell and a record under the same label: its closing is
  // checked once as a `close_window` step and once as the missing record.
  void open_panel(const std::string& label, menu_panel::PanelRecord record) {
    app.shell->create_window(testing::HeadlessApp::page_window(label, "tray-menu.html", true));
    app.state.menu_panel.panels.lock()->records[label] = std::move(record);
  }

  testing::HeadlessApp app;
};

TEST_F(TrayUpdate, AppliesTooltipTreeAndBadgeOnceForEqualSummaries) {
  // The outer spaces and the line break are deliberate: the expected tooltip is trimmed and has a
  // single space where the break was.
  const json summary = {{"tooltip", "  2 apps\nneed you "},
                        {"attention", 2},
                        {"apps", {{{"key", "k1"}, {"name", "One"}, {"state", "Live"}}}}};
  ASSERT_TRUE(update(summary).ok);
  const auto state = app.shell->tray_icon_state();
  EXPECT_EQ(state.tooltip, "2 apps need you");
  // The expected image comes from the same drawing routine, so this checks that the badge was
  // applied to the window icon, not what it looks like.
  platform::RgbaImage badged = plain_icon();
  tray::draw_attention_badge(badged);
  EXPECT_EQ(state.image, badged);
  const auto nodes = *app.state.menu_panel.nodes.lock();
  ASSERT_EQ(nodes[3].items.size(), 1u);
  EXPECT_EQ(nodes[3].items[0].label, "One  \u00B7  Live");

  const auto steps_before = app.shell->steps().size();
  // Defaults filled in: an explicit default member is the same summary.
  ASSERT_TRUE(update({{"tooltip", "  2 apps\nneed you "},
                      {"attention", 2},
                      {"muted", false},
                      {"apps", summary["apps"]}})
                  .ok);
  EXPECT_EQ(app.shell->steps().size(), steps_before);

  // An empty summary differs from the last one, so it is applied: the tooltip falls back to the
  // program's name and the badge goes.
  ASSERT_TRUE(update(json::object()).ok);
  EXPECT_EQ(app.shell->tray_icon_state().tooltip, "ferroquill");
  EXPECT_EQ(app.shell->tray_icon_state().image, plain_icon());
}

TEST_F(TrayUpdate, ATooltipFailureAnswersItAndLeavesTheSummaryUnapplied) {
  app.shell->fail_tray("tray gone");
  EXPECT_EQ(update(json::object()).value, json({{"code", -1}, {"message", "tray gone"}}));
  // The same summary is sent again once the failure is lifted. Had the failed call been
  // remembered, this one would count as equal and the tooltip would stay unset.
  app.shell->fail_tray(std::nullopt);
  ASSERT_TRUE(update(json::object()).ok);
  // Applied again, since the failed one never counted.
  EXPECT_EQ(app.shell->tray_icon_state().tooltip, "ferroquill");
}

TEST_F(TrayUpdate, WithoutATrayIconNothingHappens) {
  // A second application without the fixture's setup, hence without a tray icon. The command
  // answers ok but must not remember the summary, or the same one would later pass for already
  // applied.
  testing::HeadlessApp bare;
  EXPECT_TRUE(bare.call("main", "tray_update", json{{"summary", {{"tooltip", "x"}}}}).ok);
  EXPECT_FALSE(bare.state.tray.last_summary.lock()->has_value());
}

TEST_F(TrayUpdate, ATreeChangeClosesPanelsWhoseLevelWentAndTellsTheOthers) {
  // The default record has an empty path, so it belongs to the root level, which a changed tree
  // cannot remove. It has no window here, yet an `emit_to` step is still expected for it.
  app.state.menu_panel.panels.lock()->records["menu-1"] = {};
  open_panel("menu-2", panel({"gone"}, "menu-1", false));
  open_panel("menu-3", panel({"gone", "deeper"}, "menu-2", false));
  open_panel("menu-4", panel({"gone"}, std::nullopt, true));  // pinned: stays
  open_panel("menu-5", panel({"apps"}, "menu-1", false));

  ASSERT_TRUE(update({{"apps", {{{"key", "k"}, {"name", "N"}}}}}).ok);
  const auto model =
      nlohmann::ordered_json::parse(tray::write_menu_nodes(*app.state.menu_panel.nodes.lock()));
  // The deeper panel closes before its parent: `menu-3` at gone/deeper, then `menu-2` at gone.
  // Only then do the remaining panels get the new model, `menu-4` among them although its level is
  // gone too, and the image comes last.
  std::vector<ShellStep> expected = {
      {"set_tray_tooltip", "main"},     {"close_window", "menu-3"},
      {"close_window", "menu-2"},       {"emit_to", "menu-1 menu-model"},
      {"emit_to", "menu-4 menu-model"}, {"emit_to", "menu-5 menu-model"},
      {"set_tray_image", "main"}};
  EXPECT_EQ(tray_steps(), expected);
  EXPECT_EQ(app.shell->events().back().payload, model);
  const auto records = app.state.menu_panel.panels.lock()->records;
  EXPECT_FALSE(records.contains("menu-2"));
  EXPECT_FALSE(records.contains("menu-3"));

  // A new tooltip alone leaves the tree, so no panel hears of it.
  const auto events = app.shell->events().size();
  ASSERT_TRUE(update({{"tooltip", "t"}, {"apps", {{{"key", "k"}, {"name", "N"}}}}}).ok);
  EXPECT_EQ(app.shell->events().size(), events);
}

TEST_F(TrayUpdate, TheNativeMenuIsRebuiltOnlyWhileInUseAndOnlyOnChange) {
  ASSERT_TRUE(update({{"attention", 1}}).ok);
  EXPECT_FALSE(app.shell->tray_icon_state().menu);  // panels in use: never built

  // Setting the flag builds nothing by itself; the next changed summary has to do it.
  app.state.menu_panel.native = true;
  ASSERT_TRUE(update({{"muted", true}}).ok);
  const auto menu = app.shell->tray_icon_state().menu;
  ASSERT_TRUE(menu);
  EXPECT_EQ((*menu)[5].label, "Unmute notifications");
  // Only the tooltip differs in the next summary. It may add steps, so the loop looks at those
  // past this count and checks that none of them sets the menu.
  const auto steps = app.shell->steps().size();
  ASSERT_TRUE(update({{"muted", true}, {"tooltip", "other"}}).ok);
  for (std::size_t i = steps; i < app.shell->steps().size(); ++i) {
    EXPECT_NE(app.shell->steps()[i].operation, "set_tray_menu");
  }
}

TEST_F(TrayUpdate, RefusesMalformedSummaries) {
  // Each reason names the innermost member at fault: a bad key inside an app reports `key`, not
  // `apps`. A value that should have been a whole structure, such as `labels`, is reported without
  // a member name. 4294967296 is one more than 32 bits can hold, so it is refused while 4294967295
  // passes below.
  const std::pair<json, std::string> cases[] = {
      {{{"attention", -1}}, "attention: invalid value: -1, expected u32"},
      {{{"attention", 1.5}}, "attention: invalid value: 1.5, expected u32"},
      {{{"attention", 4294967296}}, "attention: invalid value: 4294967296, expected u32"},
      {{{"attention", "1"}}, "attention: invalid type: found a string, expected u32"},
      {{{"muted", 1}}, "muted: invalid type: found a number, expected a boolean"},
      {{{"apps", {{{"key", 7}}}}}, "key: invalid type: found a number, expected a string"},
      {{{"labels", {{"quit", true}}}}, "quit: invalid type: found a boolean, expected a string"},
      {json::array(), "invalid type: found an array, expected struct TraySummary"},
      // Null is a value of the wrong type, not an absent member.
      {{{"tooltip", nullptr}}, "tooltip: invalid type: found null, expected a string"},
      {{{"attention", nullptr}}, "attention: invalid type: found null, expected u32"},
      {{{"muted", nullptr}}, "muted: invalid type: found null, expected a boolean"},
      {{{"apps", nullptr}}, "apps: invalid type: found null, expected a sequence"},
      {{{"apps", {{{"name", nullptr}}}}}, "name: invalid type: found null, expected a string"},
      {{{"labels", nullptr}}, "invalid type: found null, expected struct TrayLabels"},
      {{{"labels", {{"quit", nullptr}}}}, "quit: invalid type: found null, expected a string"},
  };
  for (const auto& [summary, reason] : cases) {
    EXPECT_EQ(update(summary).value,
              json("invalid args `summary` for command `tray_update`: " + reason))
        << summary;
  }
  // The maximum is a count like any other.
  EXPECT_TRUE(update({{"attention", 4294967295u}}).ok);
}

}  // namespace
}  // namespace fq::commands
