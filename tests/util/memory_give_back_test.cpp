#include "util/memory_give_back.hpp"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace fq::util {
namespace {

// Async commands that end together each look, on their own worker, whether to give memory back;
// in a fresh process (CTest runs this suite alone) the first looks come before anything else asked
// the allocator about itself.
TEST(MemoryGiveBack, CommandsEndingTogetherLookAtTheSameTime) {
  constexpr int kWorkers = 16;
  std::latch all_there(kWorkers);
  {
    std::vector<std::jthread> workers;
    for (int i = 0; i < kWorkers; ++i) {
      workers.emplace_back([&all_there] {
        all_there.arrive_and_wait();
        give_back_much_free_memory();
      });
    }
  }
  SUCCEED();
}

}  // namespace
}  // namespace fq::util
