#pragma once

#include <string>
#include <string_view>

namespace fq::update {

// The user's message for an error of the updater: a signature failure, no manifest on the
// server, no package for this system, else "update check failed: " and the text itself.
std::string update_error_text(std::string_view error);

}  // namespace fq::update
