/*
 * Runs tasks on detached threads that start on demand and retire when idle. submit queues a task
 * under the pool's mutex, then starts a thread or wakes one; a worker empties the queue before it
 * waits for more work, the stop flag or the keep-alive to pass. Detached threads cannot be joined,
 * so the destructor waits for their count to reach zero. Runtime holds two such pools and
 * interrupts its sleepers before the pools are destroyed.
 */
#include "platform/runtime.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fq::platform {

// Threads hold the shared part themselves, so a retiring thread never touches a pool that the
// destructor has already released.
struct ElasticPool::Shared {
  std::size_t max_threads;
  std::chrono::milliseconds keep_alive;
  std::mutex mutex;
  std::condition_variable work_ready;
  std::condition_variable all_ended;
  std::deque<std::function<void()>> queue;
  std::size_t threads = 0;
  std::size_t idle = 0;
  bool stopping = false;
};

namespace {

void run_worker(const std::shared_ptr<ElasticPool::Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    if (!shared->queue.empty()) {
      std::function<void()> task = std::move(shared->queue.front());
      shared->queue.pop_front();
      lock.unlock();
      task();
      lock.lock();
      continue;
    }
    // Reached only with an empty queue, which is why tasks queued before the stop still run.
    if (shared->stopping) break;
    ++shared->idle;
    const bool woken = shared->work_ready.wait_for(
        lock, shared->keep_alive, [&] { return !shared->queue.empty() || shared->stopping; });
    --shared->idle;
    if (!woken) break;
  }
  --shared->threads;
  shared->all_ended.notify_all();
}

}  // namespace

ElasticPool::ElasticPool(std::size_t max_threads, std::chrono::milliseconds keep_alive)
    : shared_(std::make_shared<Shared>()) {
  // With a cap of zero no thread would ever start, and queued tasks would stay where they are.
  shared_->max_threads = max_threads == 0 ? 1 : max_threads;
  shared_->keep_alive = keep_alive;
}

ElasticPool::~ElasticPool() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->work_ready.notify_all();
  shared_->all_ended.wait(lock, [&] { return shared_->threads == 0; });
}

void ElasticPool::submit(std::function<void()> task) {
  const std::scoped_lock lock(shared_->mutex);
  shared_->queue.push_back(std::move(task));
  // Every queued task needs an idle thread of its own; one idle thread woken for two tasks would
  // run the second only after the first, which may be waiting for it.
  if (shared_->queue.size() > shared_->idle && shared_->threads < shared_->max_threads) {
    // Counted before the thread runs, so the cap and the destructor's wait include it from the
    // start.
    ++shared_->threads;
    try {
      std::thread(run_worker, shared_).detach();
    } catch (...) {
      --shared_->threads;
      shared_->queue.pop_back();
      throw;
    }
  } else {
    shared_->work_ready.notify_one();
  }
}

std::size_t ElasticPool::thread_count() const {
  const std::scoped_lock lock(shared_->mutex);
  return shared_->threads;
}

struct Runtime::Sleeper {
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable_any wake;
};

Runtime::Runtime() : Runtime(Limits{}) {}

Runtime::~Runtime() {
  sleeper_->stop.request_stop();
}

bool Runtime::sleep_for(std::chrono::milliseconds time) {
  const std::stop_token stop = sleeper_->stop.get_token();
  std::unique_lock lock(sleeper_->mutex);
  // The predicate stays false, so a spurious wakeup does not cut the sleep short; only the time or
  // the stop request ends it.
  sleeper_->wake.wait_for(lock, stop, time, [] { return false; });
  return !stop.stop_requested();
}

Runtime::Runtime(const Limits& limits)
    : sleeper_(std::make_shared<Sleeper>()),
      blocking_(limits.max_blocking, limits.keep_alive),
      workers_(limits.max_workers, limits.keep_alive) {}

}  // namespace fq::platform
