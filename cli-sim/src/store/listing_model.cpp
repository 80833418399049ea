#include "store/listing_model.hpp"

#include <array>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

constexpr std::array<FieldRule, 4> kPlayFields = {{
    {"title", 30, true},
    {"short", 80, true},
    {"full", 4000, true},
    {"whatsNew", 500, false},
}};

constexpr std::array<FieldRule, 6> kAppleFields = {{
    {"name", 30, true},
    {"subtitle", 30, false},
    {"promotionalText", 170, false},
    {"keywords", 100, true},
    {"description", 4000, true},
    {"whatsNew", 4000, false},
}};

json limits_of(std::span<const FieldRule> fields) {
  json limits = json::object();
  for (const auto& rule : fields) limits[rule.field] = rule.limit;
  return limits;
}

}  // namespace

std::span<const FieldRule> play_fields() {
  return kPlayFields;
}
std::span<const FieldRule> apple_fields() {
  return kAppleFields;
}

std::size_t code_points(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string field_state(const FieldRule& rule, std::string_view value) {
  const std::size_t length = code_points(value);
  if (length == 0) return rule.required ? "missing" : "empty-optional";
  return length > rule.limit ? "over" : "ok";
}

nlohmann::json listing_limits() {
  return {{"play", limits_of(kPlayFields)},
          {"apple", limits_of(kAppleFields)},
          {"iap", {{"name", 30}, {"description", 45}}},
          {"appleSub", {{"name", 30}, {"description", 45}}},
          {"reviewNotesBytes", 4000}};
}

std::string listing_markdown(std::string_view title, const nlohmann::json& by_language,
                             std::span<const FieldRule> fields) {
  std::string text = "# " + std::string(title) + "\n";
  if (!by_language.is_object()) return text;
  for (const auto& [code, values] : by_language.items()) {
    text += "\n## " + code + "\n";
    for (const auto& rule : fields) {
      text += "\n### " + std::string(rule.field) + "\n" + text_or_empty(values, rule.field) + "\n";
    }
  }
  return text;
}

}  // namespace fq::clisim
