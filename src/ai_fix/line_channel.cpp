/*
 * A queue guarded by a mutex: push and close change it under the lock, then wake the waiting
 * threads, which take lines in the order they came.
 */
#include "ai_fix/line_channel.hpp"

namespace fq::ai_fix {

void LineChannel::push(std::string line) {
  {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(std::move(line));
  }
  changed_.notify_all();
}

void LineChannel::close() {
  {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

// The caller must already hold mutex_.
std::optional<std::string> LineChannel::take() {
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

std::optional<std::string> LineChannel::wait_for_line(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Closing does not satisfy this condition, so an empty channel waits out the timeout.
  changed_.wait_for(lock, timeout, [this] { return !lines_.empty(); });
  return take();
}

std::optional<std::string> LineChannel::drain_line() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !lines_.empty() || closed_; });
  return take();
}

}  // namespace fq::ai_fix
