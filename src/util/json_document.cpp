/*
 * Turns JSON text into a DOM that records repeated member names, and writes values back as text.
 * `read_json_document` feeds parser events to a `DocumentBuilder`, which fills the document in
 * place: `key` picks the slot, `place` puts the next value there or at the end of the open list,
 * and `open_` holds the path of unclosed containers. A callback that returns false stops the
 * parse, and `failure` puts the flags set by then into words. The lookups at the end find the
 * markers that `end_object` leaves for repeated members.
 */
#include "util/json_document.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/json_depth.hpp"

namespace fq::util {
namespace {

using nlohmann::json;

// 2^53 - 1: every integer up to it has one exact double, so every JSON reader agrees on it.
constexpr std::int64_t kMaxSafeInteger = 9007199254740991;

// Builds the DOM like nlohmann's own SAX DOM parser, noting repeated members on the way.
class DocumentBuilder : public nlohmann::json_sax<json> {
 public:
  DocumentBuilder(JsonDocument& document, Integers integers)
      : document_(document), safe_only_(integers == Integers::safe_only) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  // The parser sends negative integers here and the others to `number_unsigned`, so both check the
  // range. The bound itself passes: -9007199254740991 is kept, -9007199254740992 is refused under
  // `safe_only`.
  bool number_integer(number_integer_t value) override {
    if (safe_only_ && (value > kMaxSafeInteger || value < -kMaxSafeInteger)) return unsafe();
    return add(value);
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (safe_only_ && value > static_cast<number_unsigned_t>(kMaxSafeInteger)) return unsafe();
    return add(value);
  }
  // 18446744073709551616 (2^64) arrives here and becomes the largest unsigned 64-bit integer;
  // -9223372036854775809 becomes the smallest signed one. 1.5 and 1e3 stay floating-point and pass
  // even under `safe_only`.
  bool number_float(number_float_t value, const string_t& text) override {
    if (!is_integer_literal(text)) return add(value);
    if (safe_only_) return unsafe();
    if (text.front() == '-') return add(std::numeric_limits<std::int64_t>::min());
    return add(std::numeric_limits<std::uint64_t>::max());
  }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(std::move(value)); }

  bool start_object(std::size_t /*elements*/) override {
    if (at_depth_limit()) return false;
    open(add_container(json::value_t::object));
    return true;
  }
  bool key(string_t& name) override {
    last_key_ = name;
    Open& object = open_.back();
    // The lookup must come before `operator[]` below, which inserts the name and would make every
    // member look repeated.
    const auto existing = object.value->find(name);
    if (existing != object.value->end()) {
      if (open_.size() == 1) {
        note_root_repeat(name);
      } else if (!object.repeated) {
        object.repeated = name;
      }
    }
    member_ = &(*object.value)[name];
    return true;
  }
  bool end_object() override {
    Open& object = open_.back();
    // Overwrites the object where it stands, so its parent needs no change: in {"a":{"b":1,"b":2}}
    // the value of "a" ends as the single byte "b". Parsing JSON text yields no binary values of
    // its own, so the marker is unambiguous. The root never gets here with a name, since `key`
    // lists its repeats elsewhere.
    if (object.repeated) {
      *object.value =
          json::binary(std::vector<std::uint8_t>(object.repeated->begin(), object.repeated->end()));
    }
    open_.pop_back();
    return true;
  }

  bool start_array(std::size_t /*elements*/) override {
    if (at_depth_limit()) return false;
    open(add_container(json::value_t::array));
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*last_token*/,
                   const nlohmann::json::exception& error) override {
    // Half an emoji (a UTF-16 surrogate without its partner) is the one text fault worth naming:
    // it comes from cutting a text, not from a broken sender.
    lone_surrogate_ = std::string_view(error.what()).find("surrogate") != std::string_view::npos;
    return false;
  }

  // Why the text gave no document.
  std::string failure() const {
    // The parse stops at the first fault, so at most one of these flags is set.
    if (too_deep_) return "nested too deep";
    if (unsafe_integer_) return "`" + last_key_ + "`: the integer is outside the JSON-safe range";
    if (lone_surrogate_) return "`" + last_key_ + "`: the text is not valid Unicode";
    return "not JSON";
  }

 private:
  // A container not yet closed; `value` points into the document, which owns it.
  struct Open {
    json* value;
    std::optional<std::string> repeated;
  };

  // Integers that overflowed 64 bits arrive as floating-point numbers; their text tells them
  // apart from numbers written with a fraction or an exponent.
  static bool is_integer_literal(const std::string& text) {
    return text.find_first_of(".eE") == std::string::npos;
  }

  template <class Value>
  bool add(Value&& value) {
    place(json(std::forward<Value>(value)));
    return true;
  }

  json* add_container(json::value_t type) { return place(json(type)); }

  // Returns the value's address inside the document. It holds while that value is open: its parent
  // list grows only after it has closed, and adding members to an object does not move the others.
  json* place(json value) {
    if (open_.empty()) {
      document_.value = std::move(value);
      return &document_.value;
    }
    json& container = *open_.back().value;
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *member_ = std::move(value);
    return member_;
  }

  void open(json* container) { open_.push_back({container, std::nullopt}); }

  bool unsafe() {
    unsafe_integer_ = true;
    return false;
  }

  // Checked before the container is built, so no value deeper than the limit ever exists.
  bool at_depth_limit() {
    // The 128th nested container finds 127 open and is built; the 129th finds 128 and stops the
    // parse.
    too_deep_ = open_.size() >= kMaxJsonDepth;
    return too_deep_;
  }

  void note_root_repeat(const std::string& name) {
    auto& names = document_.repeated_root_members;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }

  JsonDocument& document_;
  std::vector<Open> open_;
  // Set by `key` and used up by the very next value; out of date once a nested object has named
  // its own members.
  json* member_ = nullptr;
  std::string last_key_;
  bool too_deep_ = false;
  bool lone_surrogate_ = false;
  bool safe_only_;
  bool unsafe_integer_ = false;
};

// With the library's default handler, `dump` throws on invalid UTF-8.
constexpr auto kReplaceInvalidUtf8 = nlohmann::ordered_json::error_handler_t::replace;

}  // namespace

OrError<JsonDocument> read_json_document(std::string_view text, Integers integers) {
  JsonDocument document;
  DocumentBuilder builder(document, integers);
  // The parse also fails when anything but white space follows the value; the half-filled document
  // is then dropped.
  if (json::sax_parse(text, &builder)) return document;
  return Failure{builder.failure()};
}

std::optional<JsonDocument> parse_json_document(std::string_view text) {
  OrError<JsonDocument> document = read_json_document(text);
  if (!document.ok()) return std::nullopt;
  return std::move(document.value());
}

std::optional<std::string> repeated_member(const nlohmann::json& value) {
  if (!value.is_binary()) return std::nullopt;
  const auto& bytes = value.get_binary();
  return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> first_repeated_member(const JsonDocument& document) {
  if (!document.repeated_root_members.empty()) return document.repeated_root_members.front();
  // Without recursion: the depth is only bounded by kMaxJsonDepth.
  std::vector<const json*> pending = {&document.value};
  while (!pending.empty()) {
    // Takes the newest entry first, so of several nested repeats the one reported need not be the
    // first in the text.
    const json* value = pending.back();
    pending.pop_back();
    if (auto repeated = repeated_member(*value)) return repeated;
    if (!value->is_structured()) continue;
    for (const json& child : *value) pending.push_back(&child);
  }
  return std::nullopt;
}

std::string compact_text(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, kReplaceInvalidUtf8);
}

std::string pretty_text(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', false, kReplaceInvalidUtf8);
}

}  // namespace fq::util
