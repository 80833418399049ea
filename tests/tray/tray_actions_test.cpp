/*
 * Checks how tray menu ids become actions and how these reach the main page, from the plain
 * parsing of ids and routes up to whole runs on a headless app. A notification's valid target is
 * kept as a pending route. Opening the main window from the menu sends it to the page once, if it
 * is younger than two hours, and ahead of the choice's own route. Quitting first lets the page
 * object, so the tests set whether it holds edits before they choose tray-quit.
 */
#include "tray/tray_actions.hpp"

#include <gtest/gtest.h>

#include "support/headless_app.hpp"
#include "tray/screen_route.hpp"
#include "tray/show_main_window.hpp"

namespace fq::tray {
namespace {

using nlohmann::json;
using platform::headless::SentEvent;
using Clock = std::chrono::steady_clock;

const std::string kReviews = R"({"appId":"a1","screen":"app","tab":"reviews"})";

TEST(TrayActionForId, TurnsItemIdsIntoActions) {
  using Kind = TrayAction::Kind;
  // Ids have to match exactly, so a trailing space gives no action. Everything after "tray-app:"
  // is the app's key, further colons included, and quotes and backslashes in it are escaped in the
  // route. Routes are compared as text, so the order of their members counts: appId, screen, tab.
  const std::pair<std::string, std::optional<TrayAction>> cases[] = {
      {"tray-open", TrayAction{Kind::open, ""}},
      {"tray-read", TrayAction{Kind::emit, "read"}},
      {"tray-mute", TrayAction{Kind::emit, "mute-toggle"}},
      {"tray-quit", TrayAction{Kind::quit, ""}},
      {"tray-update", TrayAction{Kind::route, R"({"screen":"settings","section":"updates"})"}},
      {"tray-settings", TrayAction{Kind::route, R"({"screen":"settings"})"}},
      {"tray-app:ios:acme:com.example.game",
       TrayAction{Kind::route,
                  R"({"appId":"ios:acme:com.example.game","screen":"app","tab":"releases"})"}},
      {"tray-app:a\"b\\",
       TrayAction{Kind::route, R"({"appId":"a\"b\\","screen":"app","tab":"releases"})"}},
      {"tray-app:", std::nullopt},
      {"tray-none", std::nullopt},
      {"tray-open ", std::nullopt},
      {"show-main", std::nullopt},
  };
  for (const auto& [id, action] : cases) EXPECT_EQ(tray_action_for_id(id), action) << id;
}

TEST(RouteIsValid, NamesAKnownScreenWithFewShortTextMembers) {
  // With a 300 byte value the whole route has 327 bytes, well below the limit of 400, so the row
  // with 301 fails on the length of the value alone.
  const auto with_value = [](std::size_t bytes) {
    return R"({"screen":"app","appId":")" + std::string(bytes, 'v') + R"("})";
  };
  // Pads with spaces before the closing brace, where JSON allows them. The route stays well formed
  // and its value empty, so only the total length decides. For 400 bytes that is 26 of text, 373
  // spaces and the brace.
  const auto padded_to = [](std::size_t bytes) {
    std::string route = R"({"screen":"app","appId":"")";
    route += std::string(bytes - route.size() - 1, ' ');
    return route + "}";
  };
  const std::pair<std::string, bool> cases[] = {
      {R"({"screen":"settings","anything":"x"})", true},
      {R"({"screen":"portfolio"})", true},
      {R"({"screen":"dependencies","a":"1","b":"2","c":"3"})", true},
      {R"({"screen":"dependencies","a":"1","b":"2","c":"3","d":"4"})", false},
      {R"({"screen":"nowhere"})", false},
      {R"({"screen":"app","appId":7})", false},
      {R"({"screen":"app","appId":"a\tb"})", false},
      {R"({"screen":"app","appId":"a\u0085b"})", false},
      {R"({"section":"updates"})", false},
      {R"(["screen","app"])", false},
      {R"("screen")", false},
      {"{", false},
      {with_value(300), true},
      {with_value(301), false},
      {padded_to(400), true},
      {padded_to(401), false},
  };
  for (const auto& [route, valid] : cases) EXPECT_EQ(route_is_valid(route), valid) << route;
}

// The main window shown and hidden again, a clock the test moves.
class TrayActions : public ::testing::Test {
 protected:
  TrayActions() {
    app.shell->hide_window("main");
    app.state.tray.now = [this] { return now; };
  }
  // Leaves out events for other windows, such as the card, and keeps the sending order, which the
  // route tests compare.
  std::vector<SentEvent> events_to_main() const {
    std::vector<SentEvent> sent;
    for (const auto& event : app.shell->events()) {
      if (event.target == "main") sent.push_back(event);
    }
    return sent;
  }
  bool main_visible() const { return app.shell->window("main")->visible; }
  platform::Answer notify(json args) { return app.call("main", "notify", std::move(args)); }
  void choose(const std::string& id) { on_tray_menu_event(*app.shell, app.state.tray, id); }

  testing::HeadlessApp app;
  // Stands still unless a test moves it, so a route kept by notify is still fresh when a menu
  // choice follows.
  Clock::time_point now = Clock::time_point(std::chrono::hours(100));
};

TEST_F(TrayActions, RoutesComeAfterThePendingNotificationRoute) {
  ASSERT_TRUE(notify({{"title", "t"}, {"body", "b"}, {"target", kReviews}}).ok);
  choose("tray-update");
  EXPECT_TRUE(main_visible());
  // The older notification route goes first, so the route the user has just chosen is the last one
  // the page receives.
  EXPECT_EQ(events_to_main(),
            (std::vector<SentEvent>{
                {"main", "tray-route", kReviews},
                {"main", "tray-route", R"({"screen":"settings","section":"updates"})"}}));
}

TEST_F(TrayActions, ReadAndMuteOnlyTellThePage) {
  choose("tray-read");
  choose("tray-mute");
  // The id of the disabled placeholder item has no action: it adds no event to the two expected
  // below.
  choose("tray-none");
  EXPECT_FALSE(main_visible());
  EXPECT_EQ(events_to_main(), (std::vector<SentEvent>{{"main", "tray-action", "read"},
                                                      {"main", "tray-action", "mute-toggle"}}));
}

TEST_F(TrayActions, QuitEndsTheProgramWithCodeZeroOnceThePageLetsGo) {
  // Whether the main page holds edits, what the user answers its leave confirmation (none: it
  // is not asked), and whether the program ends.
  const struct {
    bool edits;
    std::optional<bool> leave;
    bool ends;
  } cases[] = {{false, std::nullopt, true}, {true, false, false}, {true, true, true}};
  // Each case gets its own app, since exit codes and confirmations add up within a shell.
  for (const auto& c : cases) {
    testing::HeadlessApp fresh;
    auto& shell = *fresh.shell;
    shell.set_page_objects_to_leaving(c.edits);
    on_tray_menu_event(shell, fresh.state.tray, "tray-quit");
    // The question is open only when the page holds edits; otherwise the program has already ended
    // at this point.
    ASSERT_EQ(shell.leave_confirmation_open(), c.leave.has_value()) << c.edits;
    if (c.leave) shell.answer_leave_confirmation(*c.leave);
    EXPECT_EQ(shell.exit_codes(), c.ends ? std::vector<int>{0} : std::vector<int>{}) << c.edits;
    EXPECT_EQ(shell.leave_confirmations(), c.leave ? 1u : 0u);
  }
}

TEST_F(TrayActions, AQuitWhileThePageAsksJoinsTheQuestionAndStayingAllowsALaterQuit) {
  auto& shell = *app.shell;
  shell.set_page_objects_to_leaving(true);
  choose("tray-quit");
  // The first question is still unanswered, so this quit must not open a second one.
  choose("tray-quit");
  EXPECT_EQ(shell.leave_confirmations(), 1u);
  shell.answer_leave_confirmation(false);
  EXPECT_TRUE(shell.exit_codes().empty());

  choose("tray-quit");
  EXPECT_EQ(shell.leave_confirmations(), 2u) << "staying once is no answer for the next quit";
  shell.answer_leave_confirmation(false);
  // The edits were saved meanwhile: the page no longer objects.
  shell.set_page_objects_to_leaving(false);
  choose("tray-quit");
  EXPECT_EQ(shell.leave_confirmations(), 2u);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0});
}

TEST_F(TrayActions, APendingRouteIsSentOnceWhileYoungerThanTwoHours) {
  using std::chrono::milliseconds;
  const struct {
    milliseconds age;
    bool sent;
  } cases[] = {{milliseconds(600'000), true},
               {milliseconds(7'199'500), true},
               {milliseconds(7'200'000), false}};
  for (const auto& c : cases) {
    testing::HeadlessApp fresh;
    // Each case moves its own copy of the clock. The lambda holds it by reference, so notify
    // stamps the route at the starting time and the menu choices see the later one.
    Clock::time_point at = now;
    fresh.state.tray.now = [&at] { return at; };
    ASSERT_TRUE(
        fresh.call("main", "notify", json{{"title", "t"}, {"body", "b"}, {"target", kReviews}}).ok);
    at += c.age;
    on_tray_menu_event(*fresh.shell, fresh.state.tray, "tray-open");
    // The second opening shows that the route was used up by the first: the count stays at 1
    // instead of reaching 2.
    on_tray_menu_event(*fresh.shell, fresh.state.tray, "tray-open");
    std::size_t routes = 0;
    for (const auto& event : fresh.shell->events()) routes += event.event == "tray-route";
    EXPECT_EQ(routes, c.sent ? 1u : 0u) << c.age.count();
    // Holds for the expired route too. Two hours are 7,200,000 ms, and a route of exactly that age
    // is dropped rather than kept for a later opening.
    EXPECT_FALSE(fresh.state.tray.pending_tray_route.lock()->has_value());
  }
}

TEST_F(TrayActions, RaisingTheMainWindowLeavesThePendingRoute) {
  ASSERT_TRUE(notify({{"title", "t"}, {"body", "b"}, {"target", kReviews}}).ok);
  // Raising shows the window without touching the route, unlike show_main_window, which hands it
  // to the page.
  raise_main_window(*app.shell);
  EXPECT_TRUE(main_visible());
  EXPECT_TRUE(events_to_main().empty());
  app.shell->close_window("main");
  show_main_window(*app.shell, app.state.tray);  // no main window: the route stays
  EXPECT_TRUE(app.state.tray.pending_tray_route.lock()->has_value());
}

TEST_F(TrayActions, NotifyCutsTextsAndKeepsOnlyValidTargets) {
  std::string title(70, 't');
  // Puts a newline at positions 0, 3, 6 and so on up to 87, giving 100 characters. The 70 letters
  // all have to come through, so the newlines are dropped and not turned into spaces.
  for (int i = 0; i < 30; ++i) title.insert(i * 3, "\n");
  ASSERT_TRUE(notify({{"title", title}, {"body", std::string(300, 'b')}, {"target", nullptr}}).ok);
  const auto shown = app.shell->notifications();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, std::string(70, 't'));
  EXPECT_EQ(shown[0].body, std::string(240, 'b'));

  // A bad target does not fail the call: the notification is shown and just carries no route. The
  // last text holds an escaped tab, which becomes a control character once the JSON is read.
  for (const std::string& target :
       {std::string(401, ' '), std::string(R"({"screen":"nowhere"})"),
        std::string(R"({"screen":"app","appId":1})"),
        std::string(R"({"screen":"app","a":"1","b":"2","c":"3","d":"4"})"),
        std::string("{\"screen\":\"app\",\"appId\":\"a\\tb\"}")}) {
    ASSERT_TRUE(notify({{"title", "t"}, {"body", "b"}, {"target", target}}).ok) << target;
    EXPECT_FALSE(app.state.tray.pending_tray_route.lock()->has_value()) << target;
  }
}

TEST_F(TrayActions, AFailedNotificationAnswersItsErrorAndKeepsNoTarget) {
  app.shell->fail_notifications("no notification daemon");
  // kReviews is a valid target, so it is the failure alone that keeps it from being stored. A user
  // who saw no notification is not sent to its screen later.
  EXPECT_EQ(notify({{"title", "t"}, {"body", "b"}, {"target", kReviews}}).value,
            json({{"code", -1}, {"message", "no notification daemon"}}));
  EXPECT_FALSE(app.state.tray.pending_tray_route.lock()->has_value());
}

}  // namespace
}  // namespace fq::tray
