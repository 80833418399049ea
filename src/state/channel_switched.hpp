#pragma once

#include <atomic>

namespace fq::state {

// Raised by `settings_set` when the saved update channel changes; the background update task
// takes it (an exchange with false) and then looks for an update on the new channel at once.
// Lives for the process only; it is never saved.
extern std::atomic<bool> channel_switched;

}  // namespace fq::state
