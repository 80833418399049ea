/*
 * Checks that BoundedTasks runs queued work on a Runtime with no more pieces at once than it has
 * permits, starts it in order, and hands results or exceptions back through futures. Watch is
 * shared by the running pieces and records their overlap and starting order under one mutex.
 */
#include "platform/bounded_tasks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fq::platform {
namespace {

// Pieces that note how many of them run at once, and in which order they began. Each waits until
// `expected` pieces have run side by side, so a busy machine cannot make them miss each other.
struct Watch {
  explicit Watch(int expected) : expected(expected) {}

  int piece(int number) {
    std::unique_lock lock(mutex);
    began.push_back(number);
    most = std::max(most, ++running);
    met.notify_all();
    // Waiting releases the mutex, which lets other pieces enter and be counted. Since most never
    // falls, pieces that come after the meeting pass straight through: with 3 permits, three meet
    // and the later ones need no partners. The time limit turns too little overlap into a failed
    // check instead of a hang.
    met.wait_for(lock, std::chrono::seconds(60), [&] { return most >= expected; });
    --running;
    return number;
  }

  const int expected;
  std::mutex mutex;
  std::condition_variable met;
  int running = 0;
  int most = 0;
  std::vector<int> began;
};

TEST(BoundedTasks, RunsAtMostThePermitsAtOnceInTheOrderGiven) {
  Runtime runtime;
  for (const std::size_t permits : {1u, 3u}) {
    Watch watch(static_cast<int>(permits));
    const auto tasks = BoundedTasks::create(runtime, permits);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 24; ++i)
      results.push_back(tasks->start([&watch, i] { return watch.piece(i); }));
    for (int i = 0; i < 24; ++i) EXPECT_EQ(results[i].get(), i);
    EXPECT_EQ(watch.most, static_cast<int>(permits));
    // With three permits, pieces running side by side may take the mutex in any order, so the
    // exact sequence is checked only for one.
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
  // The single permit is shared, so this piece can run only once the throwing one has given it
  // back.
  auto next = tasks->start([] { return 7; });
  EXPECT_THROW(failing.get(), std::runtime_error);
  EXPECT_EQ(next.get(), 7);
}

TEST(BoundedTasks, UnawaitedWorkStillRuns) {
  Runtime runtime;
  std::promise<void> ran;
  {
    // Both futures are dropped and the handle goes out of scope, normally while the first piece
    // still sleeps and the second is queued.
    const auto tasks = BoundedTasks::create(runtime, 1);
    tasks->start([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    tasks->start([&ran] { ran.set_value(); });
  }
  EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

}  // namespace
}  // namespace fq::platform
