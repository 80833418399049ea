#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "state/saved_state.hpp"

namespace fq::state {

// Readers of one list element of the saved state; they throw ReadError on a wrong shape.
Project read_project(const nlohmann::json& value, const std::string& where = {});
Account read_account(const nlohmann::json& value, const std::string& where = {});
Studio read_studio(const nlohmann::json& value, const std::string& where = {});
PinRecord read_pin(const nlohmann::json& value, const std::string& where = {});

// The records with every member in its fixed order; an optional text that is none is null,
// except `developerId`, which is left out. `compact_text` of these is the form command answers
// carry.
nlohmann::ordered_json record_json(const Project& project);
nlohmann::ordered_json record_json(const Account& account);
nlohmann::ordered_json record_json(const Studio& studio);
nlohmann::ordered_json record_json(const PinRecord& pin);

// The whole record as "state.json" holds it: `version` 2 unless the record came from a newer
// file, `menuPins` only when there are pins.
nlohmann::ordered_json record_json(const SavedState& state);

// The bytes of "state.json": the pretty form and one line feed.
std::string state_file_text(const SavedState& state);

}  // namespace fq::state
