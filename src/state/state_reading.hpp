#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/saved_state.hpp"

namespace fq::state {

// What one "state.json" gave: the record, the file's own format number and what could not be
// read, in the order it was met.
struct StateReading {
  SavedState state;
  std::uint32_t format = kStateFormat;
  std::vector<std::string> warnings;
};

// Reads the parsed object of "state.json" as far as it can be read: files of formats 0 and 1
// are converted first; an unreadable list element is dropped and an unreadable `overrides` or
// `settings` takes its defaults, each with a warning; projects with an id seen before are
// dropped and blank names filled from the folder's path. Touches no file.
StateReading parse_saved_state(nlohmann::json object);

// Parses the text of "state.json" and reads it; none when it is not a JSON object. A member of
// the outer object given twice is read from its last occurrence, with a warning.
std::optional<StateReading> read_state_text(std::string_view text);

// The name a project with a blank name is shown under: the last part of its path, or "App".
std::string name_from_path(std::string_view path);

}  // namespace fq::state
