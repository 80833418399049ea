#pragma once

#include <string>
#include <string_view>

#include "state/saved_state.hpp"

namespace fq::credentials {

// The id an account of this kind on this profile gets on every machine: the first 8 bytes of
// SHA-256 over "<kind>:<profile>", in hex.
std::string account_id_for_profile(state::AccountKind kind, std::string_view profile);

}  // namespace fq::credentials
