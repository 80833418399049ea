#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/json_type_names.hpp"

namespace fq::state {

// A stored or sent record that does not have the shape its reader needs. The message names the
// first problem met, with the member's place inside the record ("refresh.parallel",
// "pairs[0].android").
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fails the reading: the value at `where` is not of the expected kind.
[[noreturn]] void throw_wrong_type(const std::string& where, std::string_view expected,
                                   const nlohmann::json& found);

// Reads the members of one JSON object by the rules every record of the saved state follows:
// members with other names are ignored; a member named twice, a value of the wrong JSON type
// (null included) and a number with a fraction, an exponent or outside the member's width fail
// the reading with ReadError; optional texts take missing and null alike.
class MemberReader {
 public:
  // `where` is the object's own place in the record, empty for the record itself.
  MemberReader(const nlohmann::json& value, std::string where);

  std::string text(std::string_view name) const;
  std::string text_or(std::string_view name, std::string fallback) const;
  std::optional<std::string> optional_text(std::string_view name) const;
  bool boolean_or(std::string_view name, bool fallback) const;

  template <class Int>
  Int integer(std::string_view name) const {
    return integer_of<Int>(required(name), place(name));
  }
  template <class Int>
  Int integer_or(std::string_view name, Int fallback) const {
    const nlohmann::json* value = find(name);
    return value ? integer_of<Int>(*value, place(name)) : fallback;
  }

  // A member read by its own reader, `read(value, place)`; missing gives the fallback.
  template <class Read, class Record>
  Record record_or(std::string_view name, Read read, Record fallback) const {
    const nlohmann::json* value = find(name);
    return value ? read(*value, place(name)) : std::move(fallback);
  }

  // A list whose elements are read by `read(element, place)`; required, or empty when missing.
  template <class Read>
  auto list(std::string_view name, Read read) const {
    return list_of(required(name), place(name), read);
  }
  template <class Read>
  auto list_or_empty(std::string_view name, Read read) const {
    const nlohmann::json* value = find(name);
    using Element = std::invoke_result_t<Read, const nlohmann::json&, const std::string&>;
    return value ? list_of(*value, place(name), read) : std::vector<Element>{};
  }

 private:
  const nlohmann::json* find(std::string_view name) const;
  const nlohmann::json& required(std::string_view name) const;
  std::string place(std::string_view name) const;

  template <class Read>
  static auto list_of(const nlohmann::json& value, const std::string& where, Read read) {
    using Element = std::invoke_result_t<Read, const nlohmann::json&, const std::string&>;
    if (!value.is_array()) throw_wrong_type(where, util::kRecordTypeNames.array, value);
    std::vector<Element> elements;
    elements.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      elements.push_back(read(value[i], where + "[" + std::to_string(i) + "]"));
    }
    return elements;
  }

  template <class Int>
  static Int integer_of(const nlohmann::json& value, const std::string& where) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (std::in_range<Int>(number)) return static_cast<Int>(number);
    } else if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (std::in_range<Int>(number)) return static_cast<Int>(number);
    }
    throw_wrong_type(where, integer_name<Int>(), value);
  }

  template <class Int>
  static std::string integer_name() {
    const std::string bits = std::to_string(sizeof(Int) * 8);
    return std::is_signed_v<Int> ? "a signed " + bits + "-bit integer"
                                 : "an unsigned " + bits + "-bit integer";
  }

  const nlohmann::json& object_;
  std::string where_;
};

// A list element or a member that is one text.
std::string read_text(const nlohmann::json& value, const std::string& where);

}  // namespace fq::state
