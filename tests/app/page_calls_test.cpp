#include "app/page_calls.hpp"

#include <gtest/gtest.h>

#include "config/permission_table.hpp"
#include "support/headless_app.hpp"
#include "support/temp_dir.hpp"

namespace fq::app {
namespace {

using nlohmann::json;
using testing::HeadlessApp;

std::string refusal(const platform::Answer& answer) {
  return !answer.ok && answer.value.is_string() ? answer.value.get<std::string>() : "";
}

TEST(PageCalls, EveryCommandFromEveryWindowMeetsThePermissionTableFirst) {
  HeadlessApp app;
  // Commands without arguments run their bodies; the ones that ask the user are cancelled.
  for (int i = 0; i < 8; ++i) {
    app.shell->answer_message_dialog(false);
    app.shell->answer_file_dialog(std::nullopt);
  }
  const auto registered = commands::program_commands();
  for (const auto& entry : config::command_grants()) {
    if (entry.command.starts_with("plugin:")) continue;
    for (const std::string label : {"main", "card", "menu-1"}) {
      const bool granted = config::is_command_granted(entry.command, label);
      const bool known = registered.find(entry.command) != nullptr;
      // A raw byte payload stops every known body at its first argument before it does anything.
      const auto answer = app.call(label, std::string(entry.command), platform::RawBytes{1});
      const std::string name(entry.command);
      if (!granted) {
        EXPECT_EQ(refusal(answer), "Command " + name + " not allowed by ACL") << label;
      } else if (!known) {
        EXPECT_EQ(refusal(answer), "Command " + name + " not found") << label;
      } else {
        EXPECT_EQ(refusal(answer).find(" not allowed by ACL"), std::string::npos) << name;
        EXPECT_EQ(refusal(answer).find(" not found"), std::string::npos) << name;
      }
    }
  }
}

// Every command that takes a value as it is (cache keys, tool params, confirmed args) would copy
// it recursively; a value nested past the bound is refused before anything touches it.
TEST(PageCalls, ArgumentsNestedTooDeepAreRefusedForEveryCommand) {
  HeadlessApp app;
  const struct {
    std::size_t depth;
    bool refused;
  } cases[] = {{128, false}, {129, true}, {4000, true}, {10000, true}, {100000, true}};
  for (const auto& c : cases) {
    for (const char* command : {"cache_get", "sidecar_call", "write_with_confirm"}) {
      const std::string value = std::string(c.depth, '[') + std::string(c.depth, ']');
      const auto answer = app.call(
          "main", command, json::parse(R"({"params":)" + value.substr(1, value.size() - 2) + "}"));
      EXPECT_EQ(refusal(answer) == "args nested too deep", c.refused) << command << " " << c.depth;
    }
  }
}

TEST(PageCalls, AHugeOrUnreadableNameIsQuotedCut) {
  HeadlessApp app;
  const std::string cut = std::string(80, 'x') + "\u2026";
  EXPECT_EQ(refusal(app.call("main", std::string(16 << 20, 'x'))),
            "Command " + cut + " not allowed by ACL");
  EXPECT_EQ(refusal(app.call("main", "bad\xff")), "Command bad\uFFFD not allowed by ACL");
}

TEST(PageCalls, RefusesMisspeltNamesOddWindowsAndForeignPages) {
  HeadlessApp app;
  app.shell->create_window(HeadlessApp::page_window("main2", "index.html", true));
  app.shell->create_window(HeadlessApp::page_window("menu-x", "tray-menu.html", true));
  const struct {
    std::string label;
    std::string command;
  } refused[] = {
      {"main", "App_info"},
      {"main", "app_info "},
      {"main", "app_inf"},
      {"main2", "app_info"},
      {"card", "app_info"},
      {"card", "sidecar_call"},
      {"main", "menu_select"},
      {"menu-1", "card_get"},
      {"main", "plugin:event|emit"},
      {"main", "plugin:window|start_dragging"},
      {"card", "plugin:window|start_dragging"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(refusal(app.call(c.label, c.command)), "Command " + c.command + " not allowed by ACL")
        << c.label << " " << c.command;
  }
  // The table passes any label of the panels' pattern; the panels' own check judges it.
  EXPECT_EQ(app.call("menu-x", "menu_state").value["message"], "not allowed from window 'menu-x'");

  // Only our own pages get anything, whatever the window; the development server's pages are
  // ours only in `make dev`'s build.
  for (const char* page : {"https://evil.example/index.html", "http://127.0.0.1:1420/index.html"}) {
    app.shell->set_window_url("main", page);
    EXPECT_EQ(refusal(app.call("main", "app_info")), "Command app_info not allowed by ACL") << page;
    EXPECT_EQ(refusal(app.call("main", "plugin:event|listen", json{{"event", "deep-link"}})),
              "Command plugin:event|listen not allowed by ACL")
        << page;
  }
  EXPECT_TRUE(app.shell->shell_commands().empty());
}

TEST(PageCalls, ShellOperationsPassTheSameCheck) {
  HeadlessApp app;
  const auto first = app.call("card", "plugin:event|listen", json{{"event", "card-snapshot"}});
  const auto second = app.call("menu-1", "plugin:event|listen", json{{"event", "menu-model"}});
  ASSERT_TRUE(first.ok);
  ASSERT_TRUE(second.ok);
  EXPECT_NE(first.value, second.value);
  EXPECT_TRUE(app.call("main", "plugin:event|unlisten", json{{"event", "x"}, {"id", 1}}).ok);
  EXPECT_TRUE(app.call("menu-1", "plugin:window|start_dragging").ok);
  const auto journal = app.shell->shell_commands();
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[0].label, "card");
  EXPECT_EQ(journal[0].args, json({{"event", "card-snapshot"}}));
  EXPECT_EQ(journal[3].command, "plugin:window|start_dragging");
  EXPECT_EQ(journal[3].label, "menu-1");
}

TEST(PageCalls, AppInfoAnswersItsMembersInOrder) {
  testing::TempDir home;
  ::setenv("HOME", home.path().c_str(), 1);
  HeadlessApp app;
  const auto answer = app.call("main", "app_info", json::array());
  ASSERT_TRUE(answer.ok) << answer.value.dump();
#ifdef NDEBUG
  const char* debug = "false";
#else
  const char* debug = "true";
#endif
  EXPECT_EQ(answer.value.dump(), std::string(R"({"version":")" FQ_VERSION R"(","identifier":)") +
                                     R"("dev.ferroquill.desktop","platform":"linux","debug":)" +
                                     debug + R"(,"home":)" + json(home.path().string()).dump() +
                                     "}");
}

// What the last start found of assistant runs cut short reaches the page, which tells its user.
TEST(PageCalls, TheStartUpAnswerListsTheAssistantRunsTheLastEndCutShort) {
  HeadlessApp app;
  EXPECT_EQ(app.call("main", "page_start", json::object()).value.at("interruptedFixRuns"),
            json::array());
  app.state.interrupted_fix_runs = {{"fix-2", "/srv/apps/space", "2025-12-13T18:20:00Z"},
                                    {"fix-3", std::nullopt, std::nullopt}};
  const auto answer = app.call("main", "page_start", json::object());
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(answer.value.at("interruptedFixRuns").dump(),
            R"([{"job":"fix-2","folder":"/srv/apps/space","started":"2025-12-13T18:20:00Z"},)"
            R"({"job":"fix-3","folder":null,"started":null}])");
}

}  // namespace
}  // namespace fq::app
