#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace fq::util {

// How a reader names the kinds of JSON values in its errors, one word per kind (as
// nlohmann::json's type_name(), in the reader's own wording). Every type error of a reader takes
// its words from one of the tables below, so "found" and "expected" always match.
struct JsonTypeNames {
  std::string_view null;
  std::string_view boolean;
  std::string_view number;
  std::string_view string;
  std::string_view array;
  std::string_view object;
  std::string_view binary;
};

// The page-call arguments and the records the pages send: "invalid type: found a number,
// expected a string", the wording the pages already read.
inline constexpr JsonTypeNames kArgumentTypeNames{.null = "null",
                                                  .boolean = "a boolean",
                                                  .number = "a number",
                                                  .string = "a string",
                                                  .array = "an array",
                                                  .object = "an object",
                                                  .binary = "raw bytes"};

// The program's own saved records (state, settings, registry): "expected a text, found a list".
// A whole number is shown as it is written, so only a number with a fraction reaches this name.
inline constexpr JsonTypeNames kRecordTypeNames{.null = "null",
                                                .boolean = "a boolean",
                                                .number = "a number with a fraction or an exponent",
                                                .string = "a text",
                                                .array = "a list",
                                                .object = "an object",
                                                .binary = "raw bytes"};

// The name of the value's kind in these words.
std::string_view type_name(const nlohmann::json& value, const JsonTypeNames& names);

}  // namespace fq::util
