#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/runtime.hpp"

namespace fq::platform {

// A counting semaphore in front of the runtime's workers: at most `permits` pieces of work run
// at once, started in the order they were given. A piece waiting for a permit holds no thread:
// the worker that finishes one piece takes up the next itself. Hundreds of pieces thus take
// `permits` threads, never hundreds that would fill the pool to its cap and make other commands
// (a cancellation among them) queue behind work that only waits.
class BoundedTasks : public std::enable_shared_from_this<BoundedTasks> {
 public:
  // The runtime must outlive every piece given.
  static std::shared_ptr<BoundedTasks> create(Runtime& runtime, std::size_t permits);

  // The future holds the work's value or its exception. Nobody needs to wait for it: unawaited
  // work still runs to its end.
  template <class Work>
  auto start(Work&& work) -> std::future<std::invoke_result_t<Work>> {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<Work>(work));
    std::future<Result> result = task->get_future();
    enqueue([task] { (*task)(); });
    return result;
  }

 private:
  // Only `create` makes one: the pieces keep it alive through shared_from_this.
  struct Key {
    explicit Key() = default;
  };

 public:
  BoundedTasks(Key, Runtime& runtime, std::size_t permits) : runtime_(runtime), free_(permits) {}

 private:
  void enqueue(std::function<void()> piece);
  // One permit's worker: runs pieces until none waits, then gives the permit back.
  void work_from(std::function<void()> piece);

  Runtime& runtime_;
  std::mutex mutex_;
  std::deque<std::function<void()>> waiting_;
  std::size_t free_;
};

}  // namespace fq::platform
