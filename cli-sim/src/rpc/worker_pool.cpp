/*
 * Hands queued requests to threads, first in, first out. A request is in queue_ until a worker
 * takes it and in open_ until its work ends; mutex_ guards both, while the work itself runs
 * outside the lock.
 */
#include "rpc/worker_pool.hpp"

#include "rpc/json_access.hpp"

namespace fq::clisim {

WorkerPool::WorkerPool(std::size_t threads, Work work) : work_(std::move(work)) {
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { run_worker(); });
}

WorkerPool::~WorkerPool() {
  finish();
}

void WorkerPool::submit(std::shared_ptr<Request> request) {
  {
    const std::lock_guard lock(mutex_);
    // Two open requests may share an id, hence the multimap; cancel then marks both.
    open_.emplace(compact(request->id()), request);
    queue_.push_back(std::move(request));
  }
  has_work_.notify_one();
}

void WorkerPool::cancel(const nlohmann::json& id) {
  const std::lock_guard lock(mutex_);
  const auto [first, last] = open_.equal_range(compact(id));
  for (auto it = first; it != last; ++it) it->second->cancel();
}

void WorkerPool::finish() {
  {
    const std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  has_work_.notify_all();
  for (auto& thread : threads_) {
    // The joinable test lets finish run twice, as when the destructor follows an explicit call.
    if (thread.joinable()) thread.join();
  }
}

void WorkerPool::run_worker() {
  for (;;) {
    std::shared_ptr<Request> request;
    {
      std::unique_lock lock(mutex_);
      has_work_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
      // An empty queue after the wait means finishing, so queued requests are drained before a
      // worker leaves.
      if (queue_.empty()) return;
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    work_(*request);
    const std::lock_guard lock(mutex_);
    const auto [first, last] = open_.equal_range(compact(request->id()));
    for (auto it = first; it != last; ++it) {
      // Compares the pointer, because another open request may have the same id.
      if (it->second == request) {
        open_.erase(it);
        break;
      }
    }
  }
}

}  // namespace fq::clisim
