#pragma once

#include <string>
#include <string_view>

#include "workspace/saved_state.hpp"

namespace fq::workspace {

// The id an account of this kind on this profile gets on every machine: the first 8 bytes of
// SHA-256 over "<kind>:<profile>", in hex.
std::string account_id_for_profile(AccountKind kind, std::string_view profile);

}  // namespace fq::workspace
