#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/page_call.hpp"

namespace fq::commands {

// An argument that cannot be read. Its text is the whole answer the page gets:
// "invalid args `KEY` for command `COMMAND`: REASON".
class ArgsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value of the wrong shape, with a reason that names what was found and what was
// expected. Record readers throw it; read as an argument, it becomes an ArgsError.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "invalid type: found a number, expected a string".
std::string json_type_mismatch(const nlohmann::json& found, std::string_view expected);

// Reads a command's arguments by key from the JSON object a page sent. Absent keys, null members
// and arguments that are no object count as absent for the optional kinds; the required kinds
// then fail with the missing-key reason. A raw byte payload fails every read.
class Args {
 public:
  Args(std::string_view command, const platform::Payload& payload)
      : command_(command), payload_(payload) {}

  std::string text(std::string_view key) const;
  std::optional<std::string> optional_text(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<bool> optional_boolean(std::string_view key) const;
  // Any JSON number, as a double.
  double number(std::string_view key) const;
  // Any JSON value as it came; a null member is the value null.
  nlohmann::json value(std::string_view key) const;
  std::optional<nlohmann::json> optional_value(std::string_view key) const;
  std::optional<std::vector<std::string>> optional_texts(std::string_view key) const;

  // A record read by its own reader, which throws JsonReadError for a value it cannot take.
  template <class Record>
  Record record(std::string_view key, Record (*read)(const nlohmann::json&)) const {
    const nlohmann::json& member = required(key);
    try {
      return read(member);
    } catch (const JsonReadError& error) {
      fail(key, error.what());
    }
  }

 private:
  const nlohmann::json& required(std::string_view key) const;
  // None for an absent key, a null member or arguments that are no object.
  const nlohmann::json* optional(std::string_view key) const;
  [[noreturn]] void fail(std::string_view key, std::string_view reason) const;
  template <class T>
  T typed(std::string_view key, const nlohmann::json& member) const;

  std::string_view command_;
  const platform::Payload& payload_;
};

}  // namespace fq::commands
