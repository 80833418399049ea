/*
 * Reads members of untrusted JSON without throwing on a wrong type. The typed readers all go
 * through member(), which also accepts a value that is not an object and reports the key as
 * absent.
 */
#include "rpc/json_access.hpp"

#include <cstdint>

namespace fq::clisim {

const json* member(const json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Uses find rather than [], which would insert a null for a missing key.
json* member(json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> text_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::string text_or_empty(const json& object, std::string_view key) {
  return text_member(object, key).value_or(std::string());
}

std::optional<bool> bool_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::int64_t> integer_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_number_integer()) return std::nullopt;
  // The parser stores non-negative integers as unsigned. Without this test 9223372036854775808,
  // one above INT64_MAX, would come out as a negative number.
  if (value->is_number_unsigned() &&
      value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    return std::nullopt;
  }
  return value->get<std::int64_t>();
}

std::optional<double> number_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

// Returns a copy, as array_member does: changes to the result don't reach the document, so use
// member() to edit in place.
json object_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  return value != nullptr && value->is_object() ? *value : json::object();
}

json array_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  return value != nullptr && value->is_array() ? *value : json::array();
}

std::string compact(const json& value) {
  // An indent of -1 keeps everything on one line, and line feeds inside texts are escaped, so the
  // result suits line-based output. The default error handler would throw on invalid UTF-8.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace fq::clisim
