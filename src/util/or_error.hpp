#pragma once

#include <optional>
#include <string>
#include <utility>

namespace fq::util {

// Why an operation has no value: a short text for a message or a log line.
struct Failure {
  std::string text;
};

// A value, or the text of why there is none.
template <class T>
class OrError {
 public:
  OrError(T value) : value_(std::move(value)) {}
  OrError(Failure failure) : error_(std::move(failure.text)) {}

  bool ok() const { return value_.has_value(); }
  // Only when ok().
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  // Only when not ok().
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace fq::util
