#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "commands/args.hpp"
#include "state/record_reader.hpp"

namespace fq::commands {

// A record reader of the saved state used for a command argument (`Args::record`): its failure
// becomes the argument error. Arguments parsed with `parse_json_document`, as "state.json" is,
// carry a member given twice inside the record as its marker, which fails here as well.
template <class Record, Record (*Read)(const nlohmann::json&, const std::string&)>
Record read_record_argument(const nlohmann::json& value) {
  try {
    return Read(value, std::string());
  } catch (const state::ReadError& error) {
    throw JsonReadError(error.what());
  }
}

}  // namespace fq::commands
