#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fq::confirm {

inline constexpr std::string_view kOnlySafeIntegers =
    "canonical: only safe integers are allowed as numbers";

// The largest integer every JSON reader holds exactly (2^53 - 1); larger ones and every
// floating-point number have no single text both sides agree on.
inline constexpr std::int64_t kMaxSafeInteger = 9007199254740991;

// The one text of a JSON value that the program and the command-line tool both compute: no white
// space, object members ordered by the UTF-16 code units of their keys, integers only. Nothing
// (the failure is kOnlySafeIntegers) when a number anywhere in the value is not a safe integer.
std::optional<std::string> canonical_json(const nlohmann::json& value);

}  // namespace fq::confirm
