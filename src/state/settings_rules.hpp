#pragma once

#include "state/settings.hpp"
#include "util/file_io.hpp"

namespace fq::state {

// The first value outside the set `settings_set` accepts, as the message the user sees, in a
// fixed order: refresh interval, background reading, parallel reads, keep days, quiet hours
// (tested whether they are on or not), channel. Nothing when every value is accepted.
util::ErrorText check_settings(const Settings& settings);

}  // namespace fq::state
