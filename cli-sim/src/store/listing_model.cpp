/*
 * Holds the field rules of both stores and turns listings into Markdown and back. The writer and
 * the parser are a pair: the writer escapes value lines that could pass for headings and ends each
 * value with a blank line, and the parser undoes both. A change to the heading levels, the escape
 * or the blank line has to be made on both sides, or saved listings read back differently.
 */
#include "store/listing_model.hpp"

#include <algorithm>
#include <array>
#include <vector>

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

// A value line that begins with "#" would read back as a heading, so such lines (and lines that
// begin with the escape itself) get a leading backslash in the file, as Markdown reads them too.
std::string escaped_value(const std::string& value) {
  std::string text;
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find('\n', start), value.size());
    // The size check comes first because the last line may be empty, with start at the end of the
    // value, as in "a\n".
    if (start < value.size() && (value[start] == '#' || value[start] == '\\')) text += '\\';
    text.append(value, start, end - start);
    if (end < value.size()) text += '\n';
    start = end + 1;
  }
  return text;
}

std::string unescaped_line(std::string_view line) {
  // Only a backslash before "#" or another backslash is an escape, so a line such as "\n5" typed
  // by hand keeps its backslash.
  if (line.size() >= 2 && line[0] == '\\' && (line[1] == '#' || line[1] == '\\'))
    line.remove_prefix(1);
  return std::string(line);
}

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
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes C3 A9 and
    // counts as one.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string field_state(const FieldRule& rule, std::string_view value) {
  const std::size_t length = code_points(value);
  if (length == 0) return rule.required ? "missing" : "empty-optional";
  // The limit itself still fits: a Play title of 30 code points is "ok", one of 31 is "over".
  // Optional fields can be "over" too.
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
      // Every field gets its heading even when the language has no value for it, so the file shows
      // which fields can be filled in.
      text += "\n### " + std::string(rule.field) + "\n" +
              escaped_value(text_or_empty(values, rule.field)) + "\n";
    }
    // Texts the file keeps beside the store's fields, such as TestFlight's "whatToTest".
    if (!values.is_object()) continue;
    for (const auto& [field, value] : values.items()) {
      const bool known = std::ranges::any_of(
          fields, [&field](const FieldRule& rule) { return rule.field == field; });
      if (!known && value.is_string()) {
        text += "\n### " + field + "\n" + escaped_value(value.get<std::string>()) + "\n";
      }
    }
  }
  return text;
}

nlohmann::json parse_listing_markdown(std::string_view text) {
  json by_language = json::object();
  std::string code;
  std::string field;
  std::vector<std::string> lines;
  const auto finish_field = [&] {
    if (code.empty() || field.empty()) return;
    // Each value is followed by the blank line that parts it from the next heading.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string value;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) value += '\n';
      value += unescaped_line(lines[i]);
    }
    by_language[code][field] = value;
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    // Files saved with CRLF line ends give the same values as those with LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    if (line.starts_with("## ") || line.starts_with("### ")) {
      finish_field();
      lines.clear();
      field.clear();
      if (line.starts_with("## ")) {
        code = std::string(line.substr(3));
        // The entry is made at once, so a language without fields still appears; a repeated
        // heading for the same code starts that language afresh.
        if (!code.empty()) by_language[code] = json::object();
      } else {
        field = std::string(line.substr(4));
      }
    } else if (!field.empty()) {
      lines.emplace_back(line);
    }
  }
  // No heading follows the last field, so it is stored here.
  finish_field();
  return by_language;
}

}  // namespace fq::clisim
