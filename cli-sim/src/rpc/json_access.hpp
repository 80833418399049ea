#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fq::clisim {

using nlohmann::json;

// Type-checked reads of JSON that came from outside (the host's parameters, app-folder files):
// a member of the wrong type reads as absent instead of throwing.

// The member when `object` is an object that has it, else nullptr.
const json* member(const json& object, std::string_view key);

// The same member, to change in place; never adds one.
json* member(json& object, std::string_view key);

// The text member, or nothing when it is missing or not a text.
std::optional<std::string> text_member(const json& object, std::string_view key);

// The text member, or the empty text.
std::string text_or_empty(const json& object, std::string_view key);

// The boolean member, or nothing when it is missing or not a boolean.
std::optional<bool> bool_member(const json& object, std::string_view key);

// The integer member (also a number written with a zero fraction is not accepted), or nothing.
std::optional<std::int64_t> integer_member(const json& object, std::string_view key);

// The number member as a double (integers included), or nothing.
std::optional<double> number_member(const json& object, std::string_view key);

// The object member, or an empty object when it is missing or not an object.
json object_member(const json& object, std::string_view key);

// The array member, or an empty array when it is missing or not an array.
json array_member(const json& object, std::string_view key);

// Compact JSON text that never throws: bytes that are not UTF-8 become U+FFFD.
std::string compact(const json& value);

}  // namespace fq::clisim
