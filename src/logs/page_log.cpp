/*
 * Passes page lines on to write_log until the limiter's count for the current wall-clock minute is
 * used up; further lines are dropped without a trace.
 */
#include "logs/page_log.hpp"

#include "logs/host_log.hpp"
#include "util/time_text.hpp"
#include "util/white_space.hpp"

namespace fq::logs {

bool PageLogLimiter::admit(std::uint64_t minute) {
  const std::scoped_lock lock(mutex_);
  if (minute_ == minute) {
    if (count_ >= kPageLinesPerMinute) return false;
    ++count_;
    return true;
  }
  // A different minute, even an earlier one after a clock change, starts a new count with this
  // line as its first.
  minute_ = minute;
  count_ = 1;
  return true;
}

void log_webview(const std::string& level, const std::string& message,
                 const std::optional<std::string>& detail, PageLogLimiter& limiter) {
  if (!limiter.admit(util::unix_seconds_now() / 60)) return;
  const bool has_detail = detail && !util::is_blank(*detail);
  write_log("webview.log", "webview", level, has_detail ? message + "\n" + *detail : message);
}

}  // namespace fq::logs
