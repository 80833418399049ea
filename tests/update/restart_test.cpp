#include "update/restart.hpp"

#include <gtest/gtest.h>

#include <future>

#include "platform/headless/headless_shell.hpp"

namespace fq::update {
namespace {

// The restart waits while runs or downloads go on, looking again after every pause, and gives
// up when the program ends meanwhile, before it asks the page anything.
TEST(RestartWhenIdle, WaitsForRunningWorkAndLooksAgainAfterEachPause) {
  struct Case {
    int busy_looks;         // how many looks find work running
    int pauses_before_end;  // the program ends at this pause (-1: never)
    int pauses;
    RestartOutcome outcome;
  };
  for (const Case& entry :
       {Case{0, -1, 0, RestartOutcome::restarted}, Case{3, -1, 3, RestartOutcome::restarted},
        Case{3, 2, 2, RestartOutcome::program_ending}}) {
    platform::headless::HeadlessShell shell;
    platform::WindowOptions main;
    main.label = "main";
    main.page = "index.html";
    shell.create_window(main);
    // A page that objects would hold a restart asked too early until its user answered.
    shell.set_page_objects_to_leaving(entry.outcome == RestartOutcome::program_ending);
    int looks = 0;
    int pauses = 0;
    std::vector<std::filesystem::path> restarted;
    const Restarter restarter{
        [&] { return looks++ < entry.busy_looks; },
        [&] { return ++pauses != entry.pauses_before_end; },
        [&](const std::filesystem::path& program) { restarted.push_back(program); },
    };
    // On a worker, as in the program: the page is never asked from the main thread.
    auto outcome = std::async(std::launch::async, [&] {
      return restart_when_idle(InstalledUpdate{"/root/current/ferroquill-desktop", {}}, restarter,
                               shell);
    });
    EXPECT_EQ(outcome.get(), entry.outcome) << entry.busy_looks;
    EXPECT_EQ(pauses, entry.pauses) << entry.busy_looks;
    const bool restarts = entry.outcome == RestartOutcome::restarted;
    EXPECT_EQ(restarted.size(), restarts ? 1u : 0u) << entry.busy_looks;
    EXPECT_EQ(shell.leave_confirmations(), 0u) << entry.busy_looks;
    EXPECT_TRUE(shell.exit_codes().empty()) << "a restart is no quit";
  }
}

}  // namespace
}  // namespace fq::update
