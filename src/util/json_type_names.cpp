/*
 * Maps a JSON value's kind to the caller's word for it, with all three number representations
 * sharing one name.
 */
#include "util/json_type_names.hpp"

namespace fq::util {

std::string_view type_name(const nlohmann::json& value, const JsonTypeNames& names) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return names.null;
    case nlohmann::json::value_t::boolean:
      return names.boolean;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return names.number;
    case nlohmann::json::value_t::string:
      return names.string;
    case nlohmann::json::value_t::array:
      return names.array;
    case nlohmann::json::value_t::object:
      return names.object;
    // Reached by binary values, among them the marker for an object with a repeated member, and by
    // discarded ones.
    default:
      return names.binary;
  }
}

}  // namespace fq::util
