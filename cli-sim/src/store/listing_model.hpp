#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace fq::clisim {

// One listing field of a store with its length limit.
struct FieldRule {
  const char* field;
  std::size_t limit;
  bool required;
};

std::span<const FieldRule> play_fields();
std::span<const FieldRule> apple_fields();

// Characters as the stores count them: Unicode code points.
std::size_t code_points(std::string_view text);

// "ok", "missing" (required and empty), "empty-optional" or "over" (longer than the limit).
std::string field_state(const FieldRule& rule, std::string_view value);

// {"play": {field: limit}, "apple": {...}, "iap", "appleSub", "reviewNotesBytes"}.
nlohmann::json listing_limits();

// The listing file of a store as the tool writes it: a title line, then one section per
// language with one sub-section per field.
std::string listing_markdown(std::string_view title, const nlohmann::json& by_language,
                             std::span<const FieldRule> fields);

// A listing file read back: {code: {field: text}} for every "## code" section and its
// "### field" sub-sections; text before the first section is ignored.
nlohmann::json parse_listing_markdown(std::string_view text);

}  // namespace fq::clisim
