#include "app/lifetime.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "ai_fix/running_jobs.hpp"
#include "platform/child_process.hpp"
#include "platform/headless/headless_shell.hpp"
#include "support/log_folder.hpp"
#include "tool/sidecar_ensure.hpp"

namespace fq::app {
namespace {

using platform::RunEvent;

class Lifetime : public ::testing::Test {
 protected:
  Lifetime() {
    platform::WindowOptions main;
    main.label = "main";
    main.page = "index.html";
    main.visible = false;
    shell.create_window(main);
    shell.minimize_window("main");
  }
  bool main_shown() const {
    const auto main = shell.window("main");
    return main->visible && main->focused && !main->minimized;
  }
  platform::headless::HeadlessShell shell;
  tray::TrayState tray;
};

TEST_F(Lifetime, ASecondStartShowsTheMainWindowUnlessHidden) {
  on_second_instance(shell, tray, {"/usr/bin/ferroquill-desktop", "--hidden"});
  EXPECT_FALSE(shell.window("main")->visible);
  on_second_instance(shell, tray, {"/usr/bin/ferroquill-desktop"});
  EXPECT_TRUE(main_shown());
}

TEST_F(Lifetime, ASecondStartHandsItsOneLinkToTheListeners) {
  std::vector<std::string> heard;
  shell.listen_deep_links([&heard](const std::string& payload) { heard.push_back(payload); });
  on_second_instance(shell, tray,
                     {"/usr/bin/ferroquill-desktop", "--hidden", "ferroquill://settings"});
  on_second_instance(shell, tray, {"/usr/bin/ferroquill-desktop", "https://example.com/"});
  on_second_instance(shell, tray,
                     {"/usr/bin/ferroquill-desktop", "ferroquill://open?path=/srv/a b"});
  EXPECT_EQ(heard, (std::vector<std::string>{R"(["ferroquill://open?path=/srv/a b"])"}));
  EXPECT_EQ(shell.start_deep_links(),
            (std::vector<std::string>{"ferroquill://open?path=/srv/a b"}));
}

TEST_F(Lifetime, OnlyTheShowMainItemShowsIt) {
  on_menu_event_show_main(shell, tray, "quit");
  on_menu_event_show_main(shell, tray, "show-main ");
  EXPECT_FALSE(shell.window("main")->visible);
  on_menu_event_show_main(shell, tray, "show-main");
  EXPECT_TRUE(main_shown());
}

TEST_F(Lifetime, AMissingMainWindowIsNoFailure) {
  shell.close_window("main");
  EXPECT_NO_THROW(on_second_instance(shell, tray, {"fq"}));
}

TEST(ExitCleanup, RefusesExitRequestsWithoutACode) {
  commands::AppState state;
  EXPECT_FALSE(exit_cleanup({RunEvent::Kind::exit_requested, std::nullopt}, state));
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit_requested, 0}, state));
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit_requested, 3}, state));
}

TEST(ExitCleanup, EndsEveryRunningAssistantWithItsGroup) {
  commands::AppState state;
  const auto assistant = platform::ChildProcess::start({.program = "sh",
                                                        .args = {"-c", "sleep 30 & sleep 30"},
                                                        .working_dir = std::nullopt,
                                                        .env = {}});
  const ai_fix::RunningJob job{.pid = assistant->pid()};
  // The state's own registry: the entry left in it dies with this test and can never name a
  // later test's process.
  state.ai_fix_runs.running.add("fix", job);
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit, 0}, state));
  EXPECT_TRUE(job.cancel->load());
  EXPECT_EQ(assistant->wait().signal, SIGKILL);
  // The group's last member is gone too: its end closes the shared output.
  EXPECT_EQ(assistant->output().read_chunk(), std::nullopt);
}

TEST(ExitCleanup, StopsTheSidecarUnlessAStartHoldsItsSlot) {
  testing::test_log_folder();
  commands::AppState state;
  state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit, 0}, state)) << "nothing running: nothing to do";

  const auto sidecar = tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell);
  {
    // A start in progress: the exit must neither wait for it nor touch the sidecar.
    const auto start = state.sidecar_slot.lock();
    EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit, 0}, state));
    EXPECT_TRUE(sidecar->alive());
  }
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit, 0}, state));
  EXPECT_TRUE(sidecar->wait_ended(std::chrono::seconds(3)));
  EXPECT_EQ(*state.sidecar_slot.lock(), nullptr);
}

}  // namespace
}  // namespace fq::app
