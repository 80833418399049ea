#include "platform/runtime.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace fq::platform {
namespace {

using namespace std::chrono_literals;

// Polls until the condition holds; false when it never did within the limit.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

TEST(Runtime, TasksGiveBackValuesAndExceptions) {
  Runtime runtime;
  auto value = runtime.spawn_task([] { return 6 * 7; });
  auto failure = runtime.spawn_blocking([]() -> int { throw std::runtime_error("dialog gone"); });
  EXPECT_EQ(value.get(), 42);
  try {
    failure.get();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "dialog gone");
  }
}

TEST(Runtime, EveryTaskHandedOverGetsAThreadWhileIdleOnesWake) {
  // Idle threads are there, but tasks arrive faster than they wake: each task still needs a
  // thread of its own, since every one of them waits for all the others.
  Runtime runtime;
  constexpr int kIdle = 8;
  constexpr int kTasks = 32;
  std::latch warm(kIdle);
  std::vector<std::future<void>> warming;
  for (int i = 0; i < kIdle; ++i) {
    warming.push_back(runtime.spawn_task([&warm] { warm.arrive_and_wait(); }));
  }
  for (auto& task : warming) task.get();

  std::atomic<int> arrived = 0;
  std::vector<std::future<bool>> tasks;
  for (int i = 0; i < kTasks; ++i) {
    tasks.push_back(runtime.spawn_task([&arrived] {
      ++arrived;
      // Gives up after a while, so a pool that starves them fails the test instead of hanging.
      return eventually([&] { return arrived.load() == kTasks; }, 5s);
    }));
  }
  for (auto& task : tasks) EXPECT_TRUE(task.get());
}

TEST(Runtime, ThreadsGrowToTheCapThenTasksQueue) {
  Runtime runtime({.max_workers = 3, .max_blocking = 3, .keep_alive = 10s});
  std::counting_semaphore<> release(0);
  std::atomic<int> running = 0;
  std::atomic<int> most = 0;
  std::vector<std::future<void>> tasks;
  for (int i = 0; i < 5; ++i) {
    tasks.push_back(runtime.spawn_blocking([&] {
      const int now = ++running;
      int seen = most.load();
      while (now > seen && !most.compare_exchange_weak(seen, now)) {
      }
      release.acquire();
      --running;
    }));
  }
  ASSERT_TRUE(eventually([&] { return running.load() == 3; }));
  EXPECT_EQ(runtime.blocking_threads(), 3u);
  release.release(5);
  for (auto& task : tasks) task.get();
  EXPECT_EQ(most.load(), 3);
}

TEST(Runtime, IdleThreadsRetire) {
  Runtime runtime({.max_workers = 8, .max_blocking = 8, .keep_alive = 20ms});
  std::latch together(4);
  std::vector<std::future<void>> tasks;
  for (int i = 0; i < 4; ++i) {
    tasks.push_back(runtime.spawn_task([&together] { together.arrive_and_wait(); }));
  }
  for (auto& task : tasks) task.get();
  EXPECT_TRUE(eventually([&] { return runtime.worker_threads() == 0; }));
  // And come back when there is work again.
  EXPECT_EQ(runtime.spawn_task([] { return 1; }).get(), 1);
}

TEST(Runtime, EndingRunsWhatWasQueued) {
  std::atomic<int> ran = 0;
  {
    Runtime runtime({.max_workers = 1, .max_blocking = 1, .keep_alive = 10s});
    for (int i = 0; i < 20; ++i) {
      runtime.spawn([&ran] {
        std::this_thread::sleep_for(1ms);
        ++ran;
      });
    }
  }
  EXPECT_EQ(ran.load(), 20);
}

}  // namespace
}  // namespace fq::platform
