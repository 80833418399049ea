/*
 * Defines the one process-wide flag, lowered until a switch raises it.
 */
#include "state/channel_switched.hpp"

namespace fq::state {

std::atomic<bool> channel_switched{false};

}  // namespace fq::state
