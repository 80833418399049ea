/*
 * Passes replies straight to the output or, when reordering, holds one until the next arrives and
 * sends the newer first. A timer thread shares the held slot under mutex_ and sends a reply that
 * has waited too long.
 */
#include "reply_order.hpp"

namespace fq::clisim {

ReplyOrder::ReplyOrder(Output& output, bool reorder) : output_(output), reorder_(reorder) {
  if (reorder_) timer_ = std::thread([this] { release_late_replies(); });
}

// Flushing first keeps a held reply from being lost. The thread uses this object's members, so it
// must be joined before they are destroyed.
ReplyOrder::~ReplyOrder() {
  flush();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (timer_.joinable()) timer_.join();
}

void ReplyOrder::send(nlohmann::json reply) {
  if (!reorder_) {
    output_.reply(reply);
    return;
  }
  std::unique_lock lock(mutex_);
  if (!held_) {
    held_ = std::move(reply);
    held_until_ = std::chrono::steady_clock::now() + kHoldLimit;
    lock.unlock();
    changed_.notify_all();
    return;
  }
  nlohmann::json earlier = std::move(*held_);
  held_.reset();
  // Both under the lock, so no third reply can slip in between.
  output_.reply(reply);
  output_.reply(earlier);
}

void ReplyOrder::flush() {
  const std::lock_guard lock(mutex_);
  if (held_) {
    output_.reply(*held_);
    held_.reset();
  }
}

void ReplyOrder::release_late_replies() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!held_) {
      changed_.wait(lock);
      continue;
    }
    // The clock is read again because the slot may have been refilled as the wait ended: the new
    // reply has a later deadline and must get its full wait.
    if (changed_.wait_until(lock, held_until_) == std::cv_status::timeout && held_ &&
        std::chrono::steady_clock::now() >= held_until_) {
      output_.reply(*held_);
      held_.reset();
    }
  }
}

}  // namespace fq::clisim
