#pragma once

#include <chrono>
#include <optional>

namespace fq::platform {

// What a window does when the web process behind its page ends (a crash, memory running out, a
// full disk): it loads its page again, at most once a minute. A page that ends again within the
// minute would only take the machine into a loop of restarts, so the window gives up on it and
// shows a message instead. One per window; main thread.
class PageRestarts {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Next { reload, give_up };

  static constexpr std::chrono::minutes kSpacing{1};

  // The page's web process ended at `now`.
  Next page_ended(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_reload_;
};

}  // namespace fq::platform
