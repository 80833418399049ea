#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/white_space.hpp"

namespace fq::util {

// The text of an object's member: null when the value is no object, or the member is missing or
// no text. JSON from outside (files, pages, the tool) is read through this, never with a bare
// get<>, whose type error would end the program.
template <class Json>
const std::string* text_member(const Json& value, std::string_view name) {
  if (!value.is_object()) return nullptr;
  const auto member = value.find(name);
  if (member == value.end() || !member->is_string()) return nullptr;
  return &member->template get_ref<const std::string&>();
}

// An object's member that is an array: null when the value is no object, or the member is
// missing or no array.
template <class Json>
const Json* array_member(const Json& value, std::string_view name) {
  if (!value.is_object()) return nullptr;
  const auto member = value.find(name);
  return member != value.end() && member->is_array() ? &*member : nullptr;
}

// The member's text without white space at either end; none when it is missing, no text or
// blank.
template <class Json>
std::optional<std::string> trimmed_text_member(const Json& value, std::string_view name) {
  const std::string* text = text_member(value, name);
  if (!text) return std::nullopt;
  const std::string_view trimmed = trim_white_space(*text);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

}  // namespace fq::util
