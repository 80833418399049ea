#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/or_error.hpp"

namespace fq::util {

// A parsed JSON text (RFC 8259).
//
// A plain DOM parser keeps one of two members with the same name and drops the other without a
// word. Here a nested object that names a member twice comes back as a marker value that is not
// an object (see `repeated_member`), so every reader that expects an object refuses it, and the
// record holding it fails instead of silently losing one of the two values. The outermost
// object keeps the last value of a repeated member, as readers of the whole document want, and
// lists the names it saw twice.
//
// An integer too large for 64 bits comes back as the largest (or, when negative, the smallest)
// 64-bit integer instead of a floating-point number, so it still reads as an integer that is out
// of every range this program uses.
struct JsonDocument {
  nlohmann::json value;
  std::vector<std::string> repeated_root_members;
};

// The document, or why there is none: "nested too deep" past kMaxJsonDepth, "`{member}`: the text
// is not valid Unicode" for a lone UTF-16 surrogate in a text (the member is the last one named
// before it), else "not JSON" when the text is not one JSON value (or holds invalid UTF-8
// inside a string).
// With `Integers::safe_only` an integer beyond +-(2^53 - 1) fails too: "`{member}`: the integer
// is outside the JSON-safe range", for senders (pages) whose numbers are doubles, where such an
// integer has already lost its value.
enum class Integers { any, safe_only };
OrError<JsonDocument> read_json_document(std::string_view text, Integers integers = Integers::any);

// None for either reason.
std::optional<JsonDocument> parse_json_document(std::string_view text);

// The member named twice, when the value is the marker of such an object.
std::optional<std::string> repeated_member(const nlohmann::json& value);

// A member named twice anywhere in the document, the outermost object's first; none when every
// object names each member once. For readers that must refuse the whole text then.
std::optional<std::string> first_repeated_member(const JsonDocument& document);

// Without any spaces or line breaks; invalid UTF-8 in texts is written as U+FFFD.
std::string compact_text(const nlohmann::ordered_json& value);

// Two spaces per level, "[]" for an empty list, no final line feed; invalid UTF-8 as U+FFFD.
std::string pretty_text(const nlohmann::ordered_json& value);

}  // namespace fq::util
