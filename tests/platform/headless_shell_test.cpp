#include "platform/headless/headless_shell.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/window_caller.hpp"

namespace fq::platform::headless {
namespace {

using nlohmann::json;

WindowOptions window_options(std::string label, std::string page) {
  WindowOptions options;
  options.label = std::move(label);
  options.page = std::move(page);
  return options;
}

TEST(HeadlessShell, WindowsAreRecordsTheProgramChanges) {
  HeadlessShell shell;
  shell.create_window(window_options("main", "index.html"));
  WindowOptions card_options = window_options("card", "card.html");
  card_options.width = 360;
  card_options.height = 480;
  card_options.visible = false;
  card_options.focused = false;
  card_options.resizable = false;
  shell.create_window(card_options);
  EXPECT_THROW(shell.create_window(card_options), ShellError);
  EXPECT_EQ(shell.window_labels(), (std::vector<std::string>{"card", "main"}));

  auto card = *shell.window("card");
  EXPECT_EQ(card.url, "fqapp://localhost/card.html");
  EXPECT_FALSE(card.visible);
  EXPECT_EQ(card.rect, (WindowRect{0, 0, 360, 480}));
  EXPECT_FALSE(card.options.resizable);
  EXPECT_TRUE(shell.window("main")->focused);

  shell.show_window("card");
  shell.focus_window("card");
  shell.set_window_rect("card", {100, -20, 720, 960});
  shell.set_window_scale("card", 2);
  card = *shell.window("card");
  EXPECT_TRUE(card.visible);
  EXPECT_TRUE(card.focused);
  EXPECT_FALSE(shell.window("main")->focused);
  EXPECT_EQ(card.rect, (WindowRect{100, -20, 720, 960}));
  EXPECT_EQ(card.scale, 2);

  shell.minimize_window("main");
  shell.unminimize_window("main");
  shell.hide_window("card");
  EXPECT_FALSE(shell.window("main")->minimized);
  EXPECT_FALSE(shell.window("card")->focused);

  shell.close_window("card");
  EXPECT_EQ(shell.window("card"), std::nullopt);
  EXPECT_THROW(shell.show_window("card"), ShellError);
}

TEST(HeadlessShell, CallersReadTheLiveAddressFromAnyThread) {
  HeadlessShell shell;
  shell.create_window(window_options("main", "index.html"));
  const WindowCaller caller(shell, "main");
  shell.set_window_url("main", "https://evil.example/");
  std::string seen;
  std::thread([&] { seen = caller.current_url(); }).join();
  EXPECT_EQ(seen, "https://evil.example/");
  shell.close_window("main");
  EXPECT_THROW(caller.current_url(), ShellError);
}

// A page's subscriptions and shell operations live with its window: a closed window's label
// reaches nothing, and a new window of that label starts without the old page's listeners.
TEST(HeadlessShell, ShellOperationsAndSubscriptionsEndWithTheirWindow) {
  HeadlessShell shell;
  shell.create_window(window_options("card", "card.html"));
  const json listen{{"event", "card-snapshot"}};
  EXPECT_TRUE(shell.run_shell_command("card", "plugin:event|listen", listen).is_number());
  EXPECT_TRUE(shell.listens("card", "card-snapshot"));
  shell.close_window("card");
  EXPECT_FALSE(shell.listens("card", "card-snapshot"));

  for (const std::string label : {"card", "never-made"}) {
    try {
      shell.run_shell_command(label, "plugin:event|listen", listen);
      ADD_FAILURE() << label;
    } catch (const ShellError& error) {
      EXPECT_EQ(error.what(), "window not found: " + label);
    }
    EXPECT_FALSE(shell.listens(label, "card-snapshot")) << label;
  }
  shell.create_window(window_options("card", "card.html"));
  EXPECT_FALSE(shell.listens("card", "card-snapshot"));
}

TEST(HeadlessShell, JournalsEventsNotificationsOpenerAndExit) {
  HeadlessShell shell;
  shell.emit_to("main", "deep-link", "settings");
  shell.emit_all("update-progress", json{{"received", 1}, {"total", 2}});
  shell.notify("Approved", "Game 1.2 is live");
  shell.open_url("https://play.google.com/console");
  shell.reveal_path("/tmp/x");
  shell.fail_opener("no browser");
  EXPECT_THROW(shell.open_url("https://github.com/"), ShellError);
  shell.exit(0);

  EXPECT_EQ(
      shell.events(),
      (std::vector<SentEvent>{{"main", "deep-link", "settings"},
                              {std::nullopt, "update-progress", {{"received", 1}, {"total", 2}}}}));
  EXPECT_EQ(shell.notifications(), (std::vector<Notification>{{"Approved", "Game 1.2 is live"}}));
  EXPECT_EQ(shell.opened(),
            (std::vector<Opened>{{Opened::Kind::url, "https://play.google.com/console"},
                                 {Opened::Kind::reveal, "/tmp/x"}}));
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0});
}

TEST(HeadlessShell, MainQueueRunsWhenDrainedInOrder) {
  HeadlessShell shell;
  std::vector<int> ran;
  std::thread([&] {
    shell.post_to_main([&] { ran.push_back(1); });
    shell.post_to_main([&] {
      ran.push_back(2);
      shell.post_to_main([&] { ran.push_back(3); });
    });
  }).join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(shell.drain_main_queue(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(shell.on_main_thread());
}

TEST(HeadlessShell, DialogsWaitForScriptedAnswersOffTheMainThread) {
  HeadlessShell shell;
  shell.answer_message_dialog(true);
  auto first = std::async(std::launch::async, [&] {
    return shell.show_message_dialog({"Sure?", "Really.", "Apply", "Cancel", "main"});
  });
  EXPECT_TRUE(first.get());

  // Two dialogs may be open at once; each waits until the user (the test) answers.
  auto folder = std::async(std::launch::async, [&] {
    return shell.show_file_dialog(
        {FileDialog::Kind::folder, "Pick", {}, std::nullopt, std::nullopt, std::nullopt});
  });
  auto second = std::async(std::launch::async, [&] {
    return shell.show_message_dialog({"Again?", "", "OK", "Cancel", std::nullopt});
  });
  ASSERT_TRUE(shell.wait_for_open_dialogs(2));
  shell.answer_file_dialog(std::filesystem::path("/home/u/app"));
  shell.answer_message_dialog(false);
  EXPECT_EQ(folder.get(), std::filesystem::path("/home/u/app"));
  EXPECT_FALSE(second.get());
  EXPECT_EQ(shell.dialogs().size(), 3u);
}

TEST(HeadlessShellDeathTest, DialogOnTheMainThreadIsAProgrammingError) {
  EXPECT_DEATH(
      {
        HeadlessShell shell;
        shell.answer_message_dialog(true);
        shell.show_message_dialog({"Blocked", "", "OK", "Cancel", std::nullopt});
      },
      "dialog requested on the main thread");
}

}  // namespace
}  // namespace fq::platform::headless
