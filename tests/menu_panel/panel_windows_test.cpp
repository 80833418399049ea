#include "menu_panel/panel_windows.hpp"

#include <gtest/gtest.h>

#include "menu_panel/native_menu.hpp"
#include "menu_panel/panel_fixture.hpp"
#include "menu_panel/panel_layout.hpp"
#include "menu_panel/pins.hpp"
#include "tray/tray_menu.hpp"

namespace fq::menu_panel {
namespace {

using nlohmann::json;
using platform::WindowRect;
using Labels = std::vector<std::string>;
using std::chrono::milliseconds;

class PanelWindows : public testing::PanelTest {
 protected:
  WindowRect rect(const std::string& label) { return app.shell->window(label)->rect; }
  bool visible(const std::string& label) { return app.shell->window(label)->visible; }
  bool focused(const std::string& label) { return app.shell->window(label)->focused; }
};

TEST_F(PanelWindows, ARightClickOpensTheRootPanelBesideTheIcon) {
  const std::string root = right_click();
  EXPECT_EQ(root, "menu-1");
  const auto window = app.shell->window(root);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->options, panel_window_options(root));
  EXPECT_FALSE(window->visible);
  EXPECT_EQ(record(root)->anchor, PanelAnchor(RectAnchor{{1880, 1050, 24, 24}}));

  ready(root, 250, 300);
  // Above the icon, kept 8 px inside the work area's right and bottom edges.
  EXPECT_EQ(rect(root), (WindowRect{1662, 732, 250, 300}));
  EXPECT_TRUE(visible(root));
  EXPECT_TRUE(focused(root));
  EXPECT_TRUE(record(root)->shown);
  EXPECT_EQ(record(root)->position, (ScreenPoint{1662, 732}));

  // A second click: the unpinned panels go, a torn-off one stays, a new root opens.
  const std::string pinned = tear_off(root, "apps");
  const std::string next = right_click();
  EXPECT_EQ(next, "menu-3");
  EXPECT_EQ(open_panels(), (Labels{pinned, next}));
  EXPECT_FALSE(has_window(root));
}

TEST_F(PanelWindows, ReadySizesTheWindowByItsScaleWithinTheLimits) {
  struct Case {
    double width;
    double height;
    double scale;
    std::uint32_t physical_width;
    std::uint32_t physical_height;
  };
  const Case cases[] = {
      {50, 2000, 1.5, 180, 1350},
      {300.2, 100, 1.25, 376, 125},
      {800, 10, 1, 600, 40},
  };
  for (const Case& c : cases) {
    const std::string root = right_click();
    app.shell->set_window_scale(root, c.scale);
    ready(root, c.width, c.height);
    EXPECT_EQ(rect(root).width, c.physical_width) << c.width;
    EXPECT_EQ(rect(root).height, c.physical_height) << c.height;
  }
}

TEST_F(PanelWindows, AShownPanelIsOnlyResizedAndKeptInTheArea) {
  const std::string root = right_click();
  ready(root, 250, 300);
  app.shell->set_window_rect(root, {100, 100, 250, 300});
  ready(root, 300, 400);
  EXPECT_EQ(rect(root), (WindowRect{100, 100, 300, 400}));
  app.shell->set_window_rect(root, {1800, 900, 300, 400});
  ready(root, 300, 400);
  EXPECT_EQ(rect(root), (WindowRect{1612, 632, 300, 400}));
  EXPECT_EQ(steps("show_window", root), 1u);
}

TEST_F(PanelWindows, WithoutAnyMonitorReadyLeavesThePanelHidden) {
  auto bare = std::make_shared<platform::headless::HeadlessShell>();
  app.state.shell = bare;
  PanelHost panels = host();
  const std::string label = add_panel_entry(*app.state.menu_panel.panels.lock(), {}, false,
                                            std::nullopt, RectAnchor{{10, 10, 24, 24}});
  bare->create_window(panel_window_options(label));
  panel_ready(panels, label, 250, 300);
  EXPECT_FALSE(bare->window(label)->visible);
  EXPECT_FALSE(record(label)->shown);
}

TEST_F(PanelWindows, ASubPanelOpensBesideItsRow) {
  const std::string root = right_click();
  ready(root, 250, 300);  // at 1662..1912 x 732
  const std::string sub = open_sub(root, "apps", 40, true);
  EXPECT_EQ(record(sub)->anchor, PanelAnchor(SubAnchor{1662, 1912, 772}));
  EXPECT_EQ(record(sub)->parent, root);
  EXPECT_TRUE(record(sub)->focus_first);
  ASSERT_TRUE(has_window(sub));
  ready(sub, 200, 100);
  // No room on the right: to the left, over the parent's edge by 2, 5 above the row.
  EXPECT_EQ(rect(sub), (WindowRect{1464, 767, 200, 100}));
  EXPECT_TRUE(focused(sub));

  // The same sub item again changes nothing; another one replaces it and its own sub-panels.
  EXPECT_EQ(open_sub(root, "apps"), sub);
  const std::string deeper = open_sub(sub, "one");
  const std::string other = open_sub(root, "more");
  EXPECT_EQ(open_panels(), (Labels{root, other}));
  EXPECT_FALSE(has_window(sub));
  EXPECT_FALSE(has_window(deeper));
  // Opened by the pointer: no focus at its first show.
  ready(other, 200, 100);
  EXPECT_FALSE(focused(other));
}

TEST_F(PanelWindows, ASubPanelOnAScaledParentGoesToTheRightWhenItFits) {
  const std::string root = right_click();
  app.shell->set_window_scale(root, 2);
  ready(root, 100, 100);  // 200 x 200 physical
  app.shell->set_window_rect(root, {100, 100, 200, 200});
  const std::string sub = open_sub(root, "apps", 30);
  EXPECT_EQ(record(sub)->anchor, PanelAnchor(SubAnchor{100, 300, 160}));
  ready(sub, 150, 100);
  EXPECT_EQ(rect(sub), (WindowRect{298, 155, 150, 100}));
}

TEST_F(PanelWindows, TearingOffPlacesThePanelOffTheOtherPinnedOnes) {
  const std::string root = right_click();
  ready(root, 250, 300);
  app.shell->set_window_rect(root, {100, 100, 250, 300});
  const std::string first = tear_off(root, "apps", 0);
  // 280 x 220 beside the parent's row, clamped: right of the parent, 5 above its top.
  EXPECT_EQ(record(first)->position, (ScreenPoint{348, 95}));
  EXPECT_TRUE(record(first)->pinned);
  EXPECT_FALSE(record(first)->parent);
  app.shell->set_window_rect(first, {348, 95, 280, 220});
  const std::string second = tear_off(root, "more", 0);
  EXPECT_EQ(record(second)->position, (ScreenPoint{348, 323}));  // below the first, gap 8

  // Tearing off a level that is already pinned replaces that panel.
  const std::string again = tear_off(root, "apps", 0);
  EXPECT_FALSE(record(first));
  EXPECT_FALSE(has_window(first));
  EXPECT_EQ(open_panels(), (Labels{root, second, again}));
}

TEST_F(PanelWindows, PinningKeepsOwnSubPanelsClosesTheRestAndMovesOffPinnedOnes) {
  const std::string root = right_click();
  ready(root, 250, 300);
  app.shell->set_window_rect(root, {100, 100, 250, 300});
  const std::string pinned = tear_off(root, "apps", 0);
  app.shell->set_window_rect(pinned, {100, 100, 280, 220});  // right over the root
  const std::string sub = open_sub(root, "more");
  // An unpinned panel of no one's: pinning closes it.
  add_panel_entry(*app.state.menu_panel.panels.lock(), {}, false, std::nullopt, RectAnchor{});

  ok(root, "menu_pin", {{"pinned", true}});
  EXPECT_EQ(open_panels(), (Labels{root, pinned, sub}));  // the panel of no one's went
  EXPECT_FALSE(record(root)->parent);
  EXPECT_EQ(rect(root), (WindowRect{100, 328, 250, 300}));
  EXPECT_EQ(record(root)->position, (ScreenPoint{100, 328}));
  EXPECT_TRUE(std::ranges::count(app.shell->events(),
                                 platform::headless::SentEvent{root, "menu-panel", "pinned"}));
  EXPECT_EQ(saved_pins().size(), 2u);

  ok(root, "menu_pin", {{"pinned", false}});
  EXPECT_EQ(open_panels(), (Labels{root, pinned, sub}));
  EXPECT_FALSE(record(root)->pinned);
  EXPECT_TRUE(std::ranges::count(app.shell->events(),
                                 platform::headless::SentEvent{root, "menu-panel", "unpinned"}));
  EXPECT_EQ(saved_pins().size(), 1u);
}

TEST_F(PanelWindows, FocusLossClosesUnpinnedPanelsUnlessOneOfThemHasTheFocus) {
  const std::string root = right_click();
  ready(root);
  const std::string pinned = tear_off(root, "apps");
  const std::string sub = open_sub(root, "more");
  ready(sub);

  // From the root to its sub-panel: nothing closes.
  app.shell->focus_window(sub);
  app.shell->lose_focus(root);
  app.shell->advance_clock(milliseconds(500));
  EXPECT_EQ(open_panels(), (Labels{root, pinned, sub}));

  // To another window: 160 ms later every unpinned panel goes.
  app.shell->focus_window("main");
  app.shell->lose_focus(sub);
  app.shell->advance_clock(milliseconds(159));
  EXPECT_EQ(open_panels().size(), 3u);
  app.shell->advance_clock(milliseconds(1));
  EXPECT_EQ(open_panels(), Labels{pinned});
  EXPECT_FALSE(has_window(root));
  EXPECT_FALSE(has_window(sub));
}

TEST_F(PanelWindows, MovesOfAPinnedPanelAreSavedOnceAfterTheLastOne) {
  const std::string root = right_click();
  ready(root);
  const std::string pinned = tear_off(root, "apps");
  ready(pinned);
  ASSERT_EQ(saved_pins().size(), 1u);
  std::filesystem::remove(data / "state.json");

  for (const int x : {300, 320, 340}) {
    app.shell->move_window(pinned, x, 200);
    app.shell->advance_clock(milliseconds(100));
  }
  app.shell->advance_clock(milliseconds(299));
  EXPECT_FALSE(std::filesystem::exists(data / "state.json"));
  app.shell->advance_clock(milliseconds(1));
  ASSERT_TRUE(std::filesystem::exists(data / "state.json"));
  EXPECT_EQ(saved_pins(), (std::vector<state::PinRecord>{{{"apps"}, 340, 200}}));

  // Moving an unpinned panel saves nothing; it only keeps the position.
  std::filesystem::remove(data / "state.json");
  app.shell->move_window(root, 50, 60);
  app.shell->advance_clock(milliseconds(1000));
  EXPECT_FALSE(std::filesystem::exists(data / "state.json"));
  EXPECT_EQ(record(root)->position, (ScreenPoint{50, 60}));
}

TEST_F(PanelWindows, MovesBeforeTheFirstShowAreIgnored) {
  const std::string root = right_click();
  app.shell->move_window(root, 50, 60);
  EXPECT_FALSE(record(root)->position);
}

TEST_F(PanelWindows, ARootPanelThatNeverReportsGivesWayToTheNativeMenuOnce) {
  const std::size_t logged = log_count("tray menu panels unavailable: the native menu is used");
  const std::size_t silent = log_count("tray menu panel never reported ready");
  const std::string root = right_click();
  const std::string sub = open_sub(root, "apps");
  app.shell->advance_clock(milliseconds(2499));
  EXPECT_FALSE(app.state.menu_panel.native);
  app.shell->advance_clock(milliseconds(1));
  EXPECT_TRUE(app.state.menu_panel.native);
  // The root panel stays hidden, only to hear its page should that answer after all.
  EXPECT_EQ(open_panels(), Labels{root});
  EXPECT_TRUE(record(root)->late);
  EXPECT_FALSE(record(root)->shown);
  EXPECT_TRUE(has_window(root));
  EXPECT_FALSE(app.shell->window(root)->visible);
  EXPECT_FALSE(has_window(sub));
  EXPECT_EQ(log_count("tray menu panel never reported ready"), silent + 1);
  EXPECT_EQ(log_count("tray menu panels unavailable: the native menu is used"), logged + 1);
  const auto tree = current_menu_nodes(app.state.menu_panel);
  const auto attached = app.shell->tray_icon_state().menu;
  ASSERT_TRUE(attached);
  EXPECT_TRUE(tray::menu_trees_equal(*attached, tree));
  const auto popped = app.shell->popped_menus();
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_TRUE(tray::menu_trees_equal(popped[0], tree));

  // From now on a right click opens no panel: the tray icon's own menu shows.
  right_click();
  EXPECT_EQ(open_panels(), Labels{root});

  // A second fallback pops the menu up again but logs nothing more.
  use_native_menu(*app.shell, app.state.menu_panel);
  app.shell->drain_main_queue();
  EXPECT_EQ(app.shell->popped_menus().size(), 2u);
  EXPECT_EQ(log_count("tray menu panels unavailable: the native menu is used"), logged + 1);
}

// A page that was only busy for a while answers late: the native menu gives the tray back to
// the panels, and the late panel itself, whose click was served by the native menu, goes.
TEST_F(PanelWindows, ARootPanelThatReportsLateBringsThePanelsBack) {
  const std::string late = right_click();
  app.shell->advance_clock(milliseconds(2500));
  ASSERT_TRUE(app.state.menu_panel.native);

  ready(late);
  EXPECT_FALSE(app.state.menu_panel.native);
  EXPECT_FALSE(has_window(late));
  EXPECT_FALSE(record(late));
  const auto attached = app.shell->tray_icon_state().menu;
  EXPECT_TRUE(!attached || attached->empty());

  const std::string next = right_click();
  EXPECT_NE(next, late);
  EXPECT_EQ(open_panels(), Labels{next});
  ready(next);
  EXPECT_TRUE(record(next)->shown);
  app.shell->advance_clock(milliseconds(2500));
  EXPECT_FALSE(app.state.menu_panel.native);
}

TEST_F(PanelWindows, ARootPanelThatReportsInTimeKeepsThePanels) {
  const std::string root = right_click();
  app.shell->advance_clock(milliseconds(2000));
  ready(root);
  app.shell->advance_clock(milliseconds(1000));
  EXPECT_FALSE(app.state.menu_panel.native);
  EXPECT_EQ(open_panels(), Labels{root});
}

TEST_F(PanelWindows, AFailedWindowSwitchesARootPanelToTheNativeMenuAndDropsASubPanel) {
  const std::string root = right_click();
  ready(root);
  app.shell->fail_window_creation("no display");
  const std::string sub = open_sub(root, "apps");
  EXPECT_FALSE(record(sub));
  EXPECT_FALSE(app.state.menu_panel.native);

  const std::size_t before = log_count("tray menu panel not built: no display");
  right_click();
  EXPECT_EQ(log_count("tray menu panel not built: no display"), before + 1);
  EXPECT_TRUE(app.state.menu_panel.native);
  EXPECT_EQ(open_panels(), Labels{});
  EXPECT_EQ(app.shell->popped_menus().size(), 1u);
}

TEST_F(PanelWindows, StartUpRestoresTheSavedPinsAtTheirPlaces) {
  app.state.saved_state.lock()->menu_pins = {
      {{"apps"}, 5000, 300},                                  // off the screen: brought back inside
      {{"apps"}, 10, 10},                                     // a twin: restored once
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, 0},  // too deep
      {{"more"}, 400, 500},
  };
  restore_pinned_panels(host());
  EXPECT_EQ(open_panels(), (Labels{"menu-1", "menu-2"}));
  EXPECT_FALSE(has_window("menu-1"));  // built once the loop runs
  app.shell->drain_main_queue();
  ready("menu-1", 250, 300);
  ready("menu-2", 250, 300);
  EXPECT_EQ(rect("menu-1"), (WindowRect{1662, 300, 250, 300}));
  EXPECT_EQ(rect("menu-2"), (WindowRect{400, 500, 250, 300}));
  EXPECT_TRUE(visible("menu-1"));
  EXPECT_FALSE(focused("menu-1"));
  EXPECT_FALSE(focused("menu-2"));
  // Shown pinned panels save their (clamped) places.
  EXPECT_EQ(saved_pins(),
            (std::vector<state::PinRecord>{{{"apps"}, 1662, 300}, {{"more"}, 400, 500}}));
}

TEST_F(PanelWindows, NoPinsComeBackWhileTheNativeMenuServesTheTray) {
  app.state.saved_state.lock()->menu_pins = {{{"apps"}, 10, 10}};
  app.state.menu_panel.native = true;
  restore_pinned_panels(host());
  EXPECT_EQ(open_panels(), Labels{});
}

}  // namespace
}  // namespace fq::menu_panel
