#include "platform/bounded_tasks.hpp"

namespace fq::platform {

std::shared_ptr<BoundedTasks> BoundedTasks::create(Runtime& runtime, std::size_t permits) {
  return std::make_shared<BoundedTasks>(Key{}, runtime, permits);
}

void BoundedTasks::enqueue(std::function<void()> piece) {
  {
    const std::scoped_lock lock(mutex_);
    if (free_ == 0) {
      waiting_.push_back(std::move(piece));
      return;
    }
    --free_;
  }
  runtime_.spawn([self = shared_from_this(), piece = std::move(piece)]() mutable {
    self->work_from(std::move(piece));
  });
}

void BoundedTasks::work_from(std::function<void()> piece) {
  for (;;) {
    // A packaged task: whatever the work throws stays in its future.
    piece();
    piece = nullptr;  // what the work held goes now, not under the lock
    const std::scoped_lock lock(mutex_);
    if (waiting_.empty()) {
      ++free_;
      return;
    }
    piece = std::move(waiting_.front());
    waiting_.pop_front();
  }
}

}  // namespace fq::platform
