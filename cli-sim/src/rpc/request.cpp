/*
 * Lets a worker's pauses and checkpoints end early with RequestCancelled once another thread has
 * set the mark under the shared mutex.
 */
#include "rpc/request.hpp"

#include "rpc/rpc.hpp"

namespace fq::clisim {

void Request::cancel() {
  {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  woken_.notify_all();
}

bool Request::cancelled() const {
  const std::lock_guard lock(mutex_);
  return cancelled_;
}

void Request::pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // The predicate is tested before the first wait, so an earlier cancel throws without sleeping,
  // and a spurious wake-up does not end the pause.
  if (woken_.wait_for(lock, duration, [this] { return cancelled_; })) throw RequestCancelled{};
}

void Request::checkpoint() const {
  if (cancelled()) throw RequestCancelled{};
}

void Request::progress(nlohmann::json members) {
  members["requestId"] = id_;
  output_.notify(rpc::progress_notification(std::move(members)));
}

}  // namespace fq::clisim
