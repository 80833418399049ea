#include "platform/bounded_tasks.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fq::platform {
namespace {

// Pieces that note how many of them run at once, and in which order they began.
struct Watch {
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  std::mutex mutex;
  std::vector<int> began;

  int piece(int number) {
    {
      const std::scoped_lock lock(mutex);
      began.push_back(number);
    }
    const int now = ++running;
    for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    --running;
    return number;
  }
};

TEST(BoundedTasks, RunsAtMostThePermitsAtOnceInTheOrderGiven) {
  Runtime runtime;
  for (const std::size_t permits : {1u, 3u}) {
    Watch watch;
    const auto tasks = BoundedTasks::create(runtime, permits);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 24; ++i)
      results.push_back(tasks->start([&watch, i] { return watch.piece(i); }));
    for (int i = 0; i < 24; ++i) EXPECT_EQ(results[i].get(), i);
    EXPECT_EQ(watch.most.load(), static_cast<int>(permits));
    if (permits == 1) {
      std::vector<int> in_order(24);
      for (int i = 0; i < 24; ++i) in_order[i] = i;
      EXPECT_EQ(watch.began, in_order);
    }
  }
}

TEST(BoundedTasks, AFailureStaysInItsFutureAndFreesThePermit) {
  Runtime runtime;
  const auto tasks = BoundedTasks::create(runtime, 1);
  auto failing = tasks->start([]() -> int { throw std::runtime_error("no"); });
  auto next = tasks->start([] { return 7; });
  EXPECT_THROW(failing.get(), std::runtime_error);
  EXPECT_EQ(next.get(), 7);
}

TEST(BoundedTasks, UnawaitedWorkStillRuns) {
  Runtime runtime;
  std::promise<void> ran;
  {
    const auto tasks = BoundedTasks::create(runtime, 1);
    tasks->start([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    tasks->start([&ran] { ran.set_value(); });
  }
  EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

}  // namespace
}  // namespace fq::platform
