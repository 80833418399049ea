#include "platform/event_subscriptions.hpp"

#include <gtest/gtest.h>

#include "support/headless_app.hpp"

namespace fq::platform {
namespace {

using nlohmann::json;

// Subscriptions as the pages make them, through the page-call road of the headless program.
TEST(EventSubscriptions, FollowListenUnlistenAndTheWindowsEnd) {
  testing::HeadlessApp app;
  const auto listen = [&](const std::string& label, const std::string& event) {
    const auto answer = app.call(label, "plugin:event|listen", json{{"event", event}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.get<std::int64_t>();
  };
  const auto unlisten = [&](const std::string& label, const std::string& event, std::int64_t id) {
    EXPECT_TRUE(app.call(label, "plugin:event|unlisten", json{{"event", event}, {"id", id}}).ok);
  };

  const std::int64_t card = listen("card", "card-snapshot");
  const std::int64_t menu = listen("menu-1", "card-snapshot");
  EXPECT_NE(card, menu) << "ids are unique across windows";
  EXPECT_TRUE(app.shell->listens("card", "card-snapshot"));
  EXPECT_FALSE(app.shell->listens("card", "menu-model"));
  EXPECT_FALSE(app.shell->listens("main", "card-snapshot"));

  // Only the window's own id for that very event ends a subscription.
  const struct {
    const char* label;
    const char* event;
    std::int64_t id;
  } strays[] = {{"menu-1", "card-snapshot", card},
                {"card", "menu-model", card},
                {"card", "card-snapshot", 999}};
  for (const auto& stray : strays) unlisten(stray.label, stray.event, stray.id);
  EXPECT_TRUE(app.shell->listens("card", "card-snapshot"));

  unlisten("card", "card-snapshot", card);
  EXPECT_FALSE(app.shell->listens("card", "card-snapshot"));
  EXPECT_TRUE(app.shell->listens("menu-1", "card-snapshot"));

  app.shell->close_window("menu-1");
  EXPECT_FALSE(app.shell->listens("menu-1", "card-snapshot"));
}

TEST(EventSubscriptions, RefuseMissingArgumentsAndPassOtherCommands) {
  EventSubscriptions subscriptions;
  const struct {
    const char* command;
    Payload args;
    const char* refusal;
  } cases[] = {
      {"plugin:event|listen", json::object(),
       "invalid args `event` for command `plugin:event|listen`"},
      {"plugin:event|listen", RawBytes{1},
       "invalid args `event` for command `plugin:event|listen`"},
      {"plugin:event|unlisten", json{{"id", 1}},
       "invalid args `event` for command `plugin:event|unlisten`"},
      {"plugin:event|unlisten", json{{"event", "x"}, {"id", "1"}},
       "invalid args `id` for command `plugin:event|unlisten`"},
  };
  for (const auto& c : cases) {
    try {
      subscriptions.run("main", c.command, c.args);
      ADD_FAILURE() << c.refusal;
    } catch (const ShellError& error) {
      EXPECT_STREQ(error.what(), c.refusal);
    }
  }
  EXPECT_EQ(subscriptions.run("main", "plugin:window|start_dragging", json::object()),
            std::nullopt);
  EXPECT_FALSE(subscriptions.listens("main", "x"));
}

}  // namespace
}  // namespace fq::platform
