#include "app/auto_update_host.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "support/data_folder_app.hpp"
#include "support/update_server.hpp"

namespace fq::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fq::testing::DataFolderApp;
using fq::testing::UpdateServer;

struct PageCase {
  const char* name;
  bool pending_edits;  // the main page objects to being left
  bool leave;          // what its user answers to every leave confirmation
  std::size_t confirmations;
  bool restarts;
};

void PrintTo(const PageCase& entry, std::ostream* out) {
  *out << entry.name;
}

// The background task on the headless program while the main window is hidden: its first check,
// 10 s after the start, finds 0.9.0 and installs it at once.
class AutoUpdateHostTest : public ::testing::TestWithParam<PageCase> {
 protected:
  AutoUpdateHostTest() {
    state().updates = release_server_.setup();
    state().updates.restarter.restart = [this](const fs::path& next) {
      restarted_.push_back(next);
    };
    const auto package = release_server_.make_package();
    release_server_.publish(
        release_server_.release("0.9.0", release_server_.signature(package, "0.9.0")));
    program_.app.shell->hide_window("main");
  }

  commands::AppState& state() { return program_.app.state; }

  // Runs the task on a worker for 40 minutes of its own clocks (time enough to check twice
  // more), the user answering each leave confirmation. The real restart never returns, so a
  // restart ends the task's program here too.
  void run_task(bool leave) {
    auto task = std::async(std::launch::async, [this] {
      AppAutoUpdateHost host(state());
      std::chrono::seconds elapsed{0};
      const update::AutoUpdateClocks clocks{
          [&] { return std::chrono::steady_clock::time_point(elapsed); },
          [&] { return std::chrono::system_clock::time_point(elapsed); },
          [&](std::chrono::seconds time) {
            elapsed += time;
            return elapsed <= 40min && restarted_.empty();
          },
      };
      std::atomic<bool> switched{false};
      update::run_auto_update(host, clocks, switched);
    });
    auto& shell = *program_.app.shell;
    while (task.wait_for(10ms) != std::future_status::ready) {
      shell.drain_main_queue();
      if (shell.leave_confirmation_open()) shell.answer_leave_confirmation(leave);
    }
    task.get();
  }

  UpdateServer release_server_;
  DataFolderApp program_;
  std::vector<fs::path> restarted_;
};

// The install swapped "current" already, so whatever the page answers the new version is the
// one the next start runs; only the restart waits for the page.
TEST_P(AutoUpdateHostTest, RestartsOnlyOnceTheMainPageLetsItselfBeLeft) {
  const PageCase& entry = GetParam();
  program_.app.shell->set_page_objects_to_leaving(entry.pending_edits);
  run_task(entry.leave);

  EXPECT_EQ(fs::read_symlink(release_server_.root() / "current"), "0.9.0");
  EXPECT_EQ(program_.app.shell->leave_confirmations(), entry.confirmations);
  EXPECT_EQ(restarted_, entry.restarts
                            ? std::vector{release_server_.root() / "current" / "ferroquill-desktop"}
                            : std::vector<fs::path>{});
  EXPECT_TRUE(program_.app.shell->exit_codes().empty()) << "the program keeps running";
  EXPECT_TRUE(program_.app.shell->window("main").has_value());
}

INSTANTIATE_TEST_SUITE_P(PageAnswers, AutoUpdateHostTest,
                         ::testing::Values(PageCase{"NothingPending", false, false, 0, true},
                                           PageCase{"PendingEditsLeave", true, true, 1, true},
                                           PageCase{"PendingEditsStay", true, false, 1, false}),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fq::app
