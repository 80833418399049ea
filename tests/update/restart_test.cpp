#include "update/restart.hpp"

#include <gtest/gtest.h>

namespace fq::update {
namespace {

// The restart waits while runs or downloads go on, looking again after every pause, and gives
// up when the program ends meanwhile.
TEST(RestartWhenIdle, WaitsForRunningWorkAndLooksAgainAfterEachPause) {
  struct Case {
    int busy_looks;         // how many looks find work running
    int pauses_before_end;  // the program ends at this pause (-1: never)
    int pauses;
    bool restarted;
  };
  for (const Case& entry : {Case{0, -1, 0, true}, Case{3, -1, 3, true}, Case{3, 2, 2, false}}) {
    int looks = 0;
    int pauses = 0;
    std::vector<std::filesystem::path> restarted;
    const Restarter restarter{
        [&] { return looks++ < entry.busy_looks; },
        [&] { return ++pauses != entry.pauses_before_end; },
        [&](const std::filesystem::path& program) { restarted.push_back(program); },
    };
    restart_when_idle(InstalledUpdate{"/root/current/ferroquill-desktop", {}}, restarter);
    EXPECT_EQ(pauses, entry.pauses) << entry.busy_looks;
    EXPECT_EQ(restarted.size(), entry.restarted ? 1u : 0u) << entry.busy_looks;
  }
}

}  // namespace
}  // namespace fq::update
