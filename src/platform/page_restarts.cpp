#include "platform/page_restarts.hpp"

namespace fq::platform {

PageRestarts::Next PageRestarts::page_ended(Clock::time_point now) {
  // Counted from the last reload, not from the last end: giving up does not push the next
  // chance further away.
  if (last_reload_ && now - *last_reload_ < kSpacing) return Next::give_up;
  last_reload_ = now;
  return Next::reload;
}

}  // namespace fq::platform
