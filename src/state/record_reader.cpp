/*
 * Reads JSON records member by member and throws a ReadError at the first problem. A MemberReader
 * stands for one object, which it checks when constructed; its methods then fetch a value through
 * find, or through required when it may not be missing, and use place to build the path that
 * errors and nested readers get. It holds a reference to the object, so the JSON value must
 * outlive the reader.
 */
#include "state/record_reader.hpp"

#include "util/json_document.hpp"
#include "util/json_type_names.hpp"

namespace fq::state {
namespace {

using util::kRecordTypeNames;

// A whole number is shown as written: the reader of a narrower member names its width.
std::string describe(const nlohmann::json& value) {
  if (util::repeated_member(value)) return "an object with a repeated member";
  // Gives messages such as "`refresh.parallel`: expected an unsigned 8-bit integer, found 300",
  // where the type name alone would not show what is wrong.
  if (value.is_number_integer()) return value.dump();
  return std::string(util::type_name(value, kRecordTypeNames));
}

std::string backticked(std::string_view where) {
  return "`" + std::string(where) + "`";
}

}  // namespace

MemberReader::MemberReader(const nlohmann::json& value, std::string where)
    : object_(value), where_(std::move(where)) {
  if (const auto repeated = util::repeated_member(value)) {
    // The message carries the full place: a second "parallel" inside "refresh" is reported as
    // `refresh.parallel`.
    throw ReadError("duplicate member " + backticked(place(*repeated)));
  }
  if (!value.is_object()) throw_wrong_type(where_, kRecordTypeNames.object, value);
}

std::string MemberReader::text(std::string_view name) const {
  return read_text(required(name), place(name));
}

std::string MemberReader::text_or(std::string_view name, std::string fallback) const {
  const nlohmann::json* value = find(name);
  // Only a missing member gives the fallback. A null is present, so it goes to read_text and
  // throws, unlike in optional_text.
  return value ? read_text(*value, place(name)) : std::move(fallback);
}

std::optional<std::string> MemberReader::optional_text(std::string_view name) const {
  const nlohmann::json* value = find(name);
  if (!value || value->is_null()) return std::nullopt;
  return read_text(*value, place(name));
}

bool MemberReader::boolean_or(std::string_view name, bool fallback) const {
  const nlohmann::json* value = find(name);
  if (!value) return fallback;
  if (!value->is_boolean()) throw_wrong_type(place(name), kRecordTypeNames.boolean, *value);
  return value->get<bool>();
}

const nlohmann::json* MemberReader::find(std::string_view name) const {
  const auto member = object_.find(name);
  return member == object_.end() ? nullptr : &*member;
}

const nlohmann::json& MemberReader::required(std::string_view name) const {
  const nlohmann::json* value = find(name);
  if (!value) throw ReadError("missing member " + backticked(place(name)));
  return *value;
}

std::string MemberReader::place(std::string_view name) const {
  // "pairs[0]" and "android" give "pairs[0].android"; members of the record itself get no leading
  // dot.
  return where_.empty() ? std::string(name) : where_ + "." + std::string(name);
}

void throw_wrong_type(const std::string& where, std::string_view expected,
                      const nlohmann::json& found) {
  const std::string problem = "expected " + std::string(expected) + ", found " + describe(found);
  // The record itself has an empty place, so its message starts at "expected" instead of with an
  // empty pair of backticks.
  throw ReadError(where.empty() ? problem : backticked(where) + ": " + problem);
}

std::string read_text(const nlohmann::json& value, const std::string& where) {
  if (!value.is_string()) throw_wrong_type(where, kRecordTypeNames.string, value);
  return value.get<std::string>();
}

}  // namespace fq::state
