/*
 * Holds the process-wide atomic flag that settings_set raises on a channel change.
 */
#include "workspace/channel_switched.hpp"

namespace fq::workspace {

std::atomic<bool> channel_switched{false};

}  // namespace fq::workspace
