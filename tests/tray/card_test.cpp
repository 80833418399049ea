/*
 * Drives the tray card through a headless shell and checks window rectangles, sent events and
 * answers. Clicks go in through on_tray_icon_event, window events come back through
 * on_window_event, and the pages' calls go through app.call under the name of the calling window.
 * Most tests share the fixture's app and its hand-moved clock, which the 300 ms rule after a hide
 * is measured on. The monitor has to be added before a click places the card, and the window event
 * handler has to be set before a test takes the focus away.
 */
#include "tray/card.hpp"

#include <gtest/gtest.h>

#include "commands/menu/menu_commands.hpp"
#include "support/headless_app.hpp"
#include "tray/window_events.hpp"

namespace fq::tray {
namespace {

using nlohmann::json;
using platform::ScreenRect;
using platform::TrayIconEvent;
using platform::WindowRect;
using Clock = std::chrono::steady_clock;

// The card hidden beside a main window, one 1920 x 1080 monitor, a clock the test moves.
class Card : public ::testing::Test {
 protected:
  // The main window starts hidden, so a test that finds it visible knows that the step under test
  // showed it. The work area ends at 1040, 40 above the bottom of the monitor, and the expected
  // card positions depend on that.
  Card() {
    app.shell->add_monitor({0, 0, 1920, 1080}, {1, {0, 0, 1920, 1040}});
    app.shell->hide_window("main");
    // The lambda reads the member at each call, so adding to now in a test moves the card's clock
    // at once.
    app.state.card.now = [this] { return now; };
    app.shell->set_window_event_handler([this](const platform::WindowEvent& event) {
      return on_window_event(*app.shell, app.state.card, event);
    });
  }
  // The icon rectangle lies partly below the work area, as an icon in a taskbar does. The released
  // flag keeps its default, which counts as a finished click; the press test has to clear it.
  void click(TrayIconEvent::Button button = TrayIconEvent::Button::left) {
    TrayIconEvent event;
    event.button = button;
    event.x = 1810;
    event.y = 1060;
    event.icon = {1800, 1050, 24, 30};
    on_tray_icon_event(*app.shell, app.state.tray, app.state.card, commands::panel_host(app.state),
                       event);
  }
  bool card_visible() const { return app.shell->window("card")->visible; }
  WindowRect card_rect() const { return app.shell->window("card")->rect; }
  // Without an argument the call still carries an "arg" member, set to null. The tests use this
  // for actions that need an argument and do not get one.
  platform::Answer action(const std::string& name, json arg = nullptr) {
    return app.call("card", "card_action", json{{"action", name}, {"arg", std::move(arg)}});
  }
  // Gives "target event" pairs in sending order, without payloads. It dereferences the target, so
  // it suits only events sent to a named window.
  std::vector<std::string> events() const {
    std::vector<std::string> sent;
    for (const auto& event : app.shell->events()) sent.push_back(*event.target + " " + event.event);
    return sent;
  }

  testing::HeadlessApp app;
  Clock::time_point now = Clock::time_point(std::chrono::hours(1));
};

TEST_F(Card, ALeftClickShowsItBesideTheIconAndAsksForASnapshot) {
  click();
  EXPECT_TRUE(card_visible());
  // Centred on the icon, x would be 1812 - 180 = 1632, but it is limited to 1920 - 360 - 8 = 1552.
  // Above the icon, y would be 1050 - 8 - 480 = 562, but the work area limits it to 1040 - 480 - 8
  // = 552.
  EXPECT_EQ(card_rect(), (WindowRect{1552, 552, 360, 480}));
  EXPECT_EQ(events(), (std::vector<std::string>{"card card-shown", "main card-request"}));
  EXPECT_FALSE(app.shell->window("main")->visible);
}

TEST_F(Card, ClicksToggleItButNotWithin300msOfAHide) {
  using std::chrono::milliseconds;
  click();
  click();  // shown: hides
  EXPECT_FALSE(card_visible());
  now += milliseconds(200);
  click();
  EXPECT_FALSE(card_visible());
  now += milliseconds(200);  // 400 ms after the hide
  // The ignored click did not restart the wait: this one comes only 200 ms after it and still
  // shows the card.
  click();
  EXPECT_TRUE(card_visible());

  // Losing the focus hides it too, and the click that took the focus is the one ignored.
  app.shell->lose_focus("card");
  EXPECT_FALSE(card_visible());
  // The clock has not moved since the focus was lost, so this click comes 0 ms after the hide.
  click();
  EXPECT_FALSE(card_visible());
}

TEST_F(Card, OtherButtonsAndPressesLeaveIt) {
  click(TrayIconEvent::Button::right);
  click(TrayIconEvent::Button::middle);
  TrayIconEvent press;
  press.released = false;
  on_tray_icon_event(*app.shell, app.state.tray, app.state.card, commands::panel_host(app.state),
                     press);
  EXPECT_FALSE(card_visible());
}

TEST_F(Card, WithoutACardWindowALeftClickShowsTheMainWindow) {
  app.shell->close_window("card");
  click();
  EXPECT_TRUE(app.shell->window("main")->visible);
}

TEST_F(Card, IsScaledToTheIconsMonitorAndPlacedAgainstAUsableRectangle) {
  testing::HeadlessApp scaled;
  scaled.shell->add_monitor({0, 0, 2880, 1620}, {1.5, {0, 0, 2880, 1560}});
  TrayIconEvent event;
  // Height above the click would give 1580 - 12 - 720 = 848; the work area limits y to 1560 - 720
  // - 12 = 828.
  event.x = 2700;
  event.y = 1580;  // no usable icon rectangle: the 1 x 1 one at the click
  // A width of 0 is enough to make the rectangle unusable, although the height is 36.
  event.icon = {2700, 1570, 0, 36};
  on_tray_icon_event(*scaled.shell, scaled.state.tray, scaled.state.card,
                     commands::panel_host(scaled.state), event);
  // 540 x 720 with a margin of 12: x = 2700.5 - 270, limited to 2880 - 540 - 12.
  EXPECT_EQ(scaled.shell->window("card")->rect, (WindowRect{2328, 828, 540, 720}));

  // A logical icon rectangle is scaled by the main window's factor.
  scaled.shell->hide_window("card");
  scaled.shell->set_window_scale("main", 1.5);
  // event.x and event.y still hold the first click, near the right edge. The card lands at the
  // left, so a usable icon rectangle decides the place and not the click. Its y is 15 + 24 + 12 =
  // 51.
  event.icon = {100, 10, 16, 16};
  event.icon_logical = true;
  on_tray_icon_event(*scaled.shell, scaled.state.tray, scaled.state.card,
                     commands::panel_host(scaled.state), event);
  // Icon (150, 15, 24, 24) in the upper half: below it, kept 12 inside the left edge.
  EXPECT_EQ(scaled.shell->window("card")->rect, (WindowRect{12, 51, 540, 720}));
}

TEST_F(Card, SizeReportsResizeAndReplaceIt) {
  const WindowRect unplaced = card_rect();
  ASSERT_TRUE(action("size", "300").ok);  // before any show: stored, nothing moved
  EXPECT_EQ(*app.state.card.height.lock(), 300);
  EXPECT_EQ(card_rect(), unplaced);
  click();
  // The card stays on the bottom margin when its height changes: 1040 - 300 - 8 = 732.
  EXPECT_EQ(card_rect(), (WindowRect{1552, 732, 360, 300}));

  // Heights are limited to 120 through 480 and not rounded: -0.5e3 is -500 and gives 120, while
  // 240.5 stays as it is. Numbers outside the range of a double are no error; they go to the limit
  // on their side, even when the exponent itself does not fit a 64-bit integer.
  const std::pair<std::string, double> accepted[] = {
      {"+300", 300},
      {"3e2", 300},
      {"-0.5e3", 120},
      {"50", 120},
      {"1e9", 480},
      {"inf", 480},
      {"1e999", 480},
      {"240.5", 240.5},
      // Too small for a double: nearly nothing, not the largest card.
      {"1e-400", 120},
      {"0.00001e-320", 120},
      {"-1e-999", 120},
      {"1e-99999999999999999999", 120},
      {"1000e-310", 120},
      {"1e99999999999999999999", 480},
  };
  for (const auto& [text, height] : accepted) {
    ASSERT_TRUE(action("size", text).ok) << text;
    EXPECT_EQ(*app.state.card.height.lock(), height) << text;
  }
  // The whole text has to be one decimal number. Spaces at either end, hexadecimal, a second sign
  // and a decimal comma are refused, and so is a missing argument.
  for (const json& bad : {json(" 300"), json("300 "), json("abc"), json(""), json("0x10"),
                          json("+-3"), json("1,5"), json(nullptr)}) {
    EXPECT_EQ(action("size", bad).value, json({{"code", -1}, {"message", "bad size"}})) << bad;
  }
}

TEST_F(Card, SnapshotsAreObjectsOfAtMost64KiB) {
  EXPECT_EQ(app.call("card", "card_get").value, json());
  // Builds an object whose compact text has exactly the given number of bytes: 6 for the prefix, 2
  // for the closing quote and brace, the rest filler. For 65536 that is 65528 letters. Sizes below
  // 8 would wrap around in the subtraction.
  const auto snapshot_of = [](std::size_t bytes) {
    const std::string prefix = R"({"x":")";
    return json::parse(prefix + std::string(bytes - prefix.size() - 2, 'a') + "\"}");
  };
  const json refused = {{"code", -1}, {"message", "card snapshot refused"}};
  for (const json& bad : {json::array(), json("text"), json(nullptr), snapshot_of(65537)}) {
    EXPECT_EQ(app.call("main", "card_snapshot", json{{"snapshot", bad}}).value, refused);
  }
  // Still null: a refused snapshot leaves nothing behind for the card to read.
  EXPECT_EQ(app.call("card", "card_get").value, json());

  ASSERT_TRUE(app.call("main", "card_snapshot", json{{"snapshot", snapshot_of(65536)}}).ok);
  EXPECT_EQ(app.call("card", "card_get").value, snapshot_of(65536));
  EXPECT_EQ(app.shell->events().back().event, "card-snapshot");
  // Only the card reads it, and only the main page sends it.
  EXPECT_FALSE(app.call("main", "card_get").ok);
  EXPECT_FALSE(app.call("card", "card_snapshot", json{{"snapshot", json::object()}}).ok);
}

TEST_F(Card, ItsPageLoadsWithTheFirstSnapshotOrTheFirstShow) {
  const auto page_asked = [](const testing::HeadlessApp& of) {
    return of.shell->window("card")->page_asked;
  };
  EXPECT_FALSE(page_asked(app));
  ASSERT_TRUE(app.call("main", "card_snapshot", json{{"snapshot", json::object()}}).ok);
  EXPECT_TRUE(page_asked(app));

  testing::HeadlessApp clicked_first;
  EXPECT_FALSE(page_asked(clicked_first));
  // Shown straight through the shell, without a click, so the page load hangs on the window being
  // shown and not on the tray code.
  clicked_first.shell->show_window("card");
  EXPECT_TRUE(page_asked(clicked_first));
}

TEST_F(Card, ActionsLeadOutOfTheCard) {
  // The pending route below is stamped with the real time because the fixture replaces the card's
  // clock only, not the tray's.
  const std::string route = R"({"screen":"settings"})";
  *app.state.tray.pending_tray_route.lock() = PendingRoute{R"({"screen":"apps"})", Clock::now()};
  click();
  ASSERT_TRUE(action("route", route).ok);
  EXPECT_FALSE(card_visible());
  EXPECT_TRUE(app.shell->window("main")->visible);
  EXPECT_EQ(app.shell->events().back().payload, route);
  EXPECT_TRUE(app.state.tray.pending_tray_route.lock()->has_value());  // not replayed

  const json bad_route = {{"code", -1}, {"message", "bad route"}};
  EXPECT_EQ(action("route", R"({"screen":"nowhere"})").value, bad_route);
  EXPECT_EQ(action("route").value, bad_route);
  EXPECT_EQ(action("fly").value, json({{"code", -1}, {"message", "unknown card action"}}));

  // Mute and refresh send the same event and payload as the tray menu's mute and read items, so
  // the page handles both sources alike. Ready repeats the request for a snapshot that a show also
  // sends.
  for (const auto& [name, event, payload] : {std::tuple{"mute", "tray-action", json("mute-toggle")},
                                             std::tuple{"refresh", "tray-action", json("read")},
                                             std::tuple{"ready", "card-request", json()}}) {
    ASSERT_TRUE(action(name).ok);
    EXPECT_EQ(app.shell->events().back(), (platform::headless::SentEvent{"main", event, payload}));
  }
  ASSERT_TRUE(action("quit").ok);
  EXPECT_EQ(app.shell->exit_codes(), std::vector<int>{0});
}

TEST_F(Card, OnlyStoreConsolesOpenAndTheCardHidesFirst) {
  click();
  EXPECT_EQ(action("external", "https://evil.example/").value,
            json({{"code", -1}, {"message", "only the store consoles open from here"}}));
  // A refused address leaves the card open; only an accepted one hides it.
  EXPECT_TRUE(card_visible());
  EXPECT_EQ(action("external", "no url").value, json({{"code", -1}, {"message", "not a URL"}}));
  EXPECT_EQ(action("external").value, json({{"code", -1}, {"message", "not a URL"}}));

  ASSERT_TRUE(action("external", "https://play.google.com/console").ok);
  EXPECT_FALSE(card_visible());
  EXPECT_EQ(app.shell->opened().size(), 1u);
}

}  // namespace
}  // namespace fq::tray
