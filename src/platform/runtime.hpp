#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace fq::platform {

// A pool whose threads grow on demand: a task that finds no idle thread gets a new one, up to
// the cap; a thread idle for the keep-alive time retires. Our tasks block on one another
// (replies, dialogs), and a pool that made them queue behind a fixed number of busy threads
// could wait forever. Only at the cap do tasks queue.
class ElasticPool {
 public:
  ElasticPool(std::size_t max_threads, std::chrono::milliseconds keep_alive);
  // Runs every task already queued, then waits until all threads have ended.
  ~ElasticPool();
  ElasticPool(const ElasticPool&) = delete;
  ElasticPool& operator=(const ElasticPool&) = delete;

  // An exception escaping the task is a crash.
  void submit(std::function<void()> task);

  std::size_t thread_count() const;

  // What the pool's threads share with it; they keep it alive themselves.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// The async runtime: a worker pool for asynchronous commands and background tasks, and a
// blocking pool for dialogs, external programs and other work that waits on the outside world.
// One-shot results are std::future; bounded parallelism is std::counting_semaphore; cancellation
// is a shared atomic flag (app::CancelFlag) or std::stop_source.
class Runtime {
 public:
  struct Limits {
    std::size_t max_workers = 512;
    std::size_t max_blocking = 512;
    std::chrono::milliseconds keep_alive = std::chrono::seconds(10);
  };

  Runtime();
  explicit Runtime(const Limits& limits);
  // Asks the tasks that run for the program's whole life to end before the pools wait for them.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Sleeps for the time, or less when the runtime ends meanwhile: then false. For background
  // tasks that would otherwise keep the end of the runtime waiting.
  bool sleep_for(std::chrono::milliseconds time);

  // A task whose end nobody waits for. An exception escaping it is a crash.
  void spawn(std::function<void()> task) { workers_.submit(std::move(task)); }

  // A task whose result is awaited; the future holds its value or its exception.
  template <class Work>
  auto spawn_task(Work&& work) -> std::future<std::invoke_result_t<Work>> {
    return submit_awaited(workers_, std::forward<Work>(work));
  }
  template <class Work>
  auto spawn_blocking(Work&& work) -> std::future<std::invoke_result_t<Work>> {
    return submit_awaited(blocking_, std::forward<Work>(work));
  }

  std::size_t worker_threads() const { return workers_.thread_count(); }
  std::size_t blocking_threads() const { return blocking_.thread_count(); }

 private:
  template <class Work>
  static auto submit_awaited(ElasticPool& pool, Work&& work)
      -> std::future<std::invoke_result_t<Work>> {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<Work>(work));
    std::future<Result> result = task->get_future();
    pool.submit([task] { (*task)(); });
    return result;
  }

  struct Sleeper;
  std::shared_ptr<Sleeper> sleeper_;
  // The workers are declared last so that they end first: their tasks may still hand work to
  // the blocking pool.
  ElasticPool blocking_;
  ElasticPool workers_;
};

}  // namespace fq::platform
