#pragma once

#include <string_view>

namespace fq::update {

// The release manifest of the channel: "beta" and "dev" have their own, every other name
// (exact, case-sensitive) reads the stable one.
std::string_view endpoint_for_channel(std::string_view channel);

// What every endpoint must be: HTTPS to the update host, no port, no user, a path under
// "/desktop/". The program's own endpoints always are; the check stands between a changed
// table and a request elsewhere.
bool is_allowed_endpoint(std::string_view url);

}  // namespace fq::update
