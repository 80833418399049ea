/*
 * Sends replies directly or, when reordering, in pairs with the later request first. The slot
 * held_ is shared by senders and the timer thread under mutex_; the thread sends a reply that
 * finds no partner in time.
 */
#include "rpc/reply_order.hpp"

namespace fq::clisim {

ReplyOrder::ReplyOrder(Output& output, bool reorder) : output_(output), reorder_(reorder) {
  if (reorder_) timer_ = std::thread([this] { release_late_replies(); });
}

// The flush saves a held reply, and the join must precede the destruction of the members the
// thread uses.
ReplyOrder::~ReplyOrder() {
  flush();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (timer_.joinable()) timer_.join();
}

void ReplyOrder::send(nlohmann::json reply, std::uint64_t arrival) {
  if (!reorder_) {
    output_.reply(reply);
    return;
  }
  std::unique_lock lock(mutex_);
  if (!held_) {
    held_ = Held{std::move(reply), arrival};
    held_until_ = std::chrono::steady_clock::now() + kHoldLimit;
    lock.unlock();
    changed_.notify_all();
    return;
  }
  // Moving the value out leaves the optional filled, hence the reset. If arrival 7 is held and 5
  // finishes next, 5 < 7 swaps them, so 7 still leaves first.
  Held other = std::move(*held_);
  held_.reset();
  // The later request first; both under the lock, so no third reply can come in between.
  if (arrival < other.arrival) std::swap(reply, other.reply);
  output_.reply(reply);
  output_.reply(other.reply);
}

void ReplyOrder::flush() {
  const std::lock_guard lock(mutex_);
  if (held_) {
    output_.reply(held_->reply);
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
    // A timeout alone is not enough: the slot may have been emptied or refilled with a later
    // deadline meanwhile.
    if (changed_.wait_until(lock, held_until_) == std::cv_status::timeout && held_ &&
        std::chrono::steady_clock::now() >= held_until_) {
      output_.reply(held_->reply);
      held_.reset();
    }
  }
}

}  // namespace fq::clisim
