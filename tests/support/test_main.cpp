#include <gtest/gtest.h>

#include <memory>

#include "logs/host_log.hpp"

namespace {

// The tests of a suite share one process: each starts as a fresh program does, with no log
// folder until it sets one, so no test writes into a folder an earlier one has removed.
class FreshLogFolder : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { fq::logs::clear_log_folder(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns its listeners and deletes them at the end.
  ::testing::UnitTest::GetInstance()->listeners().Append(
      std::make_unique<FreshLogFolder>().release());
  return RUN_ALL_TESTS();
}
