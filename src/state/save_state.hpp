#pragma once

#include <filesystem>

#include "state/saved_state.hpp"
#include "util/file_io.hpp"

namespace fq::state {

inline constexpr const char* kStateFileName = "state.json";

// Writes the whole record to "state.json" (0600) in the app data folder (created 0700 when
// missing) through a temporary sibling, which is flushed to the disk and then renamed over the
// file. Callers hold
// the saved-state lock. A failure is the bare system error text; "state.json" then still holds
// the last complete save.
[[nodiscard]] util::ErrorText save_state(const std::filesystem::path& data_dir,
                                         const SavedState& state);

}  // namespace fq::state
