#pragma once

#include <nlohmann/json.hpp>

namespace fq::commands {

// {"version", "identifier", "platform", "debug", "home"} in that order; "debug" is true only in
// a build with assertions, "home" null when the home folder cannot be told.
nlohmann::ordered_json app_info();

}  // namespace fq::commands
