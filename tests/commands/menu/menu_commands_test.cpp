/*
 * Drives the commands that the tray menu's panels send, through a headless shell that records
 * windows, events and steps. A typical test opens a root panel, marks it ready, opens a sub-panel
 * or tears one off as a pinned panel, and then calls a command from one of them. What counts
 * afterwards is which panels remain, in what order the shell was asked to act, and which pins were
 * saved. Unpinned panels close together, while pinned ones stay until they are closed themselves.
 */
#include "commands/menu/menu_commands.hpp"

#include <gtest/gtest.h>

#include "commands/menu/menu_caller.hpp"
#include "menu_panel/panel_fixture.hpp"
#include "menu_panel/pins.hpp"
#include "support/fake_caller.hpp"
#include "tray/tray_menu.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using Labels = std::vector<std::string>;

// A label is "menu-" and one to nine digits: nine pass, while ten, none or a letter among them are
// refused.
TEST(MenuCaller, OnlyPanelLabelsOnOurPagesPass) {
  const std::string own = "fqapp://localhost/tray-menu.html";
  struct Case {
    const char* label;
    std::optional<std::string> url;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"menu-1", own, std::nullopt},
      {"menu-123456789", own, std::nullopt},
      {"menu-1234567890", own, "not allowed from window 'menu-1234567890'"},
      {"menu-", own, "not allowed from window 'menu-'"},
      {"menu-1a", own, "not allowed from window 'menu-1a'"},
      {"main", own, "not allowed from window 'main'"},
      // The label is checked before the page.
      {"menu-x", "https://example.com/", "not allowed from window 'menu-x'"},
      {"menu-2", "https://example.com/", "not allowed from this page"},
      {"menu-2", std::nullopt, "window is gone"},
  };
  for (const Case& c : cases) {
    const testing::FakeCaller caller(c.label, c.url);
    try {
      check_menu_caller(caller);
      // No exception came, so the case must be one that expects no refusal.
      EXPECT_FALSE(c.refusal) << c.label;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::optional<std::string>(error.what()), c.refusal) << c.label;
    }
  }
}

class MenuCommands : public testing::PanelTest {};

TEST_F(MenuCommands, EveryPanelCommandRefusesTheMainWindow) {
  for (const char* command : {"menu_state", "menu_dismiss", "menu_close_subs"}) {
    const auto answer = call("main", command);
    EXPECT_FALSE(answer.ok) << command;
  }
}

TEST_F(MenuCommands, StateDescribesTheCallerAndTheWholeTree) {
  const std::string root = right_click();
  ready(root);
  const std::string sub = open_sub(root, "apps", 40, true);
  const json state = ok(sub, "menu_state");
  EXPECT_EQ(state["label"], sub);
  EXPECT_EQ(state["path"], json::array({"apps"}));
  EXPECT_EQ(state["pinned"], false);
  EXPECT_EQ(state["hasParent"], true);
  EXPECT_EQ(state["focusFirst"], true);
  EXPECT_EQ(state["nodes"],
            json(tray::menu_nodes_json(menu_panel::current_menu_nodes(app.state.menu_panel))));
  // Position 0 is the opening brace, so 1 means that "label" is the first member; sorted order
  // would put "focusFirst" there.
  EXPECT_EQ(ok(sub, "menu_state").dump().find("\"label\""), 1u);  // members in their order

  // A window whose record went (its close is under way) has no state.
  app.state.menu_panel.panels.lock()->records.erase(sub);
  // Only the record was erased, so the window can still call, and it gets null instead of an
  // error.
  EXPECT_EQ(ok(sub, "menu_state"), nullptr);
}

TEST_F(MenuCommands, SelectRefusesUnknownItemsAndClosesNothing) {
  const std::string root = right_click();
  // The prefix "tray-app:" has 9 bytes, so 292 more make 301, one over the limit.
  for (const std::string& id : {std::string("tray-none"), std::string("tray-nothing"),
                                "tray-app:" + std::string(292, 'a')}) {
    const auto answer = call(root, "menu_select", {{"id", id}});
    ASSERT_FALSE(answer.ok) << id.size();
    EXPECT_EQ(answer.value["message"], "unknown menu item");
    EXPECT_EQ(answer.value["code"], -1);
  }
  // A refused choice must leave the menu as it was, so the user can choose again.
  EXPECT_EQ(open_panels(), Labels{root});
  // 300 bytes still name an app.
  EXPECT_TRUE(call(root, "menu_select", {{"id", "tray-app:" + std::string(291, 'a')}}).ok);
}

TEST_F(MenuCommands, SelectFromAnUnpinnedPanelDismissesThenRunsTheAction) {
  const std::string root = right_click();
  ready(root);
  const std::string pinned = tear_off(root, "apps");
  const std::string sub = open_sub(root, "apps");
  // The future is kept in hand here, because the test has to look at the state between the answer
  // and the action.
  const auto answer = app.shell->invoke(sub, "menu_select", json{{"id", "tray-read"}});
  // Answered before the action ran: the main page has heard nothing yet.
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  // The root and its sub-panel are gone already; the torn-off panel stays although it shows the
  // same "apps" menu.
  EXPECT_EQ(open_panels(), Labels{pinned});
  EXPECT_FALSE(has_window(root));
  EXPECT_FALSE(has_window(sub));
  const auto heard = [&] {
    return std::ranges::count(app.shell->events(),
                              platform::headless::SentEvent{"main", "tray-action", "read"});
  };
  EXPECT_EQ(heard(), 0);
  // The action was queued on the main thread, and only running that queue sends the event to the
  // main page.
  app.shell->drain_main_queue();
  EXPECT_EQ(heard(), 1);
}

TEST_F(MenuCommands, SelectFromAPinnedPanelKeepsEveryPanel) {
  const std::string root = right_click();
  ready(root);
  const std::string pinned = tear_off(root, "apps");
  // The same item as in the test before, but chosen from the pinned panel, so even the unpinned
  // root stays open.
  ok(pinned, "menu_select", {{"id", "tray-read"}});
  EXPECT_EQ(open_panels(), (Labels{root, pinned}));
}

TEST_F(MenuCommands, CloseRefocusesTheParentBeforeTheWindowsGo) {
  const std::string root = right_click();
  ready(root);
  const std::string sub = open_sub(root, "apps");
  // Opening the panels left steps of its own, so only those after this count belong to the close.
  const std::size_t before = app.shell->steps().size();
  ok(sub, "menu_close", {{"refocusParent", true}});
  const auto all = app.shell->steps();
  // The parent gets the focus and its "focus" event while the sub-panel still exists; closing
  // first would leave a moment with no focused panel.
  const std::vector<platform::headless::ShellStep> expected{
      {"focus_window", root}, {"emit_to", root + " menu-panel"}, {"close_window", sub}};
  EXPECT_EQ(std::vector(all.begin() + long(before), all.end()), expected);
  EXPECT_TRUE(std::ranges::count(app.shell->events(),
                                 platform::headless::SentEvent{root, "menu-panel", "focus"}));

  // A root panel has no parent: it and its sub-panels only close.
  open_sub(root, "apps");
  ok(root, "menu_close", {{"refocusParent", true}});
  EXPECT_EQ(open_panels(), Labels{});
  EXPECT_EQ(steps("focus_window", root), 2u);  // its first show and the sub-panel's close
}

TEST_F(MenuCommands, CloseSubsAndDismissLeaveThePinnedPanels) {
  const std::string root = right_click();
  ready(root);
  const std::string pinned = tear_off(root, "apps");
  const std::string sub = open_sub(root, "apps");
  ok(root, "menu_close_subs");
  // The sub-panel and the pinned one both show "apps", so the pin and not the path decides which
  // of them goes.
  EXPECT_EQ(open_panels(), (Labels{root, pinned}));
  EXPECT_FALSE(has_window(sub));
  ok(root, "menu_dismiss");
  EXPECT_EQ(open_panels(), Labels{pinned});
  EXPECT_FALSE(has_window(root));
}

TEST_F(MenuCommands, PinsAreSavedInLabelOrderAndOnlyWhenTheyChange) {
  // Ten panels, so that the pinned ones are menu-9 and menu-10.
  {
    auto panels = app.state.menu_panel.panels.lock();
    // The next label takes the number after the counter, so 8 leads to "menu-9". The block ends
    // the lock before the panels are opened.
    panels->counter = 8;
  }
  const std::string root = right_click();  // menu-9
  ready(root);
  ok(root, "menu_pin", {{"pinned", true}});
  const std::string second = tear_off(root, "apps");  // menu-10
  ASSERT_EQ(second, "menu-10");
  ready(second);
  const auto pins = saved_pins();
  ASSERT_EQ(pins.size(), 2u);
  // Labels are ordered as text, and "menu-10" comes before "menu-9", so the panel opened second is
  // saved first.
  EXPECT_EQ(pins[0].path, Labels{"apps"});
  EXPECT_EQ(pins[1].path, Labels{});
  ASSERT_TRUE(std::filesystem::exists(data / "state.json"));

  // Nothing changed: nothing is written.
  std::filesystem::remove(data / "state.json");
  menu_panel::save_menu_pins(host());
  EXPECT_FALSE(std::filesystem::exists(data / "state.json"));

  // Closing a pinned panel saves the pins without it.
  ok(second, "menu_close", {{"refocusParent", false}});
  ASSERT_EQ(saved_pins().size(), 1u);
  EXPECT_EQ(saved_pins()[0].path, Labels{});
  EXPECT_TRUE(std::filesystem::exists(data / "state.json"));
}

TEST_F(MenuCommands, APinnedPanelNeverPlacedIsNotSaved) {
  // The entry is marked as pinned but carries no position, so there is nothing to restore it to
  // and the save leaves it out.
  menu_panel::add_panel_entry(*app.state.menu_panel.panels.lock(), {"apps"}, true, std::nullopt,
                              menu_panel::SubAnchor{});
  menu_panel::save_menu_pins(host());
  EXPECT_EQ(saved_pins(), std::vector<state::PinRecord>{});
  EXPECT_FALSE(std::filesystem::exists(data / "state.json"));
}

TEST_F(MenuCommands, AFailedPinSaveIsLoggedAndKeptInMemory) {
  // The data folder is placed below "state.json", which is made a regular file next, so no folder
  // can be created there and the save must fail.
  app.state.data_dir = data / "state.json" / "not-a-folder";
  std::filesystem::create_directories(data.path());
  { std::ofstream(data / "state.json") << "{}"; }
  // The log may already hold such lines from earlier, so the test counts the increase.
  const std::size_t before = log_count("menu pins not saved: ");
  const std::string root = right_click();
  ready(root);
  ok(root, "menu_pin", {{"pinned", true}});
  EXPECT_EQ(log_count("menu pins not saved: "), before + 1);
  // The pin survives in the state although writing it failed, so the failure costs the user
  // nothing while the program runs.
  EXPECT_EQ(saved_pins().size(), 1u);
}

}  // namespace
}  // namespace fq::commands
