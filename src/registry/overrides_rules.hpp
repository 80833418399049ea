#pragma once

#include <cstddef>

#include "state/overrides.hpp"
#include "util/file_io.hpp"

namespace fq::registry {

// Entries of all five lists together that `overrides_set` takes.
inline constexpr std::size_t kMaxOverrideEntries = 2000;

// The first rule the record breaks, with the message the user sees; nothing when it keeps them
// all. The rules are of form only: no key or id is looked up, so entries may name app folders,
// accounts or studios that do not exist (any more).
util::ErrorText check_overrides(const state::Overrides& overrides);

}  // namespace fq::registry
