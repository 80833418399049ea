#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace fq::logs {

inline constexpr std::uint32_t kPageLinesPerMinute = 60;

// Admits at most 60 page lines per wall-clock minute, so a page stuck in a loop cannot flood
// the disk.
class PageLogLimiter {
 public:
  bool admit(std::uint64_t minute);

 private:
  std::mutex mutex_;
  std::uint64_t minute_ = 0;
  std::uint32_t count_ = 0;
};

// One page line into "webview.log", the detail on its own line when it holds more than white
// space.
void log_webview(const std::string& level, const std::string& message,
                 const std::optional<std::string>& detail, PageLogLimiter& limiter);

}  // namespace fq::logs
