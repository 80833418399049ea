#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logs/host_log.hpp"
#include "platform/group_watcher.hpp"

namespace {

// The tests of a suite share one process: each starts as a fresh program does, with no log
// folder until it sets one, so no test writes into a folder an earlier one has removed.
class FreshLogFolder : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { fq::logs::clear_log_folder(); }
};

}  // namespace

int main(int argc, char** argv) {
  // The children that die with the tests' program are watched by this file started again.
  if (fq::platform::is_group_watcher_call(std::vector<std::string>(argv, argv + argc))) {
    return fq::platform::run_group_watcher();
  }
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns its listeners and deletes them at the end.
  ::testing::UnitTest::GetInstance()->listeners().Append(
      std::make_unique<FreshLogFolder>().release());
  return RUN_ALL_TESTS();
}
