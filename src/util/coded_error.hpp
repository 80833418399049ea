#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace fq::util {

// A failure that carries a numeric code and JSON data besides its message, as JSON-RPC errors
// and the pages' error values do. Code -1 and no data are the program's own failures.
class CodedError : public std::exception {
 public:
  explicit CodedError(std::string message, std::int64_t code = -1, nlohmann::json data = nullptr)
      : message_(std::move(message)), code_(code), data_(std::move(data)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }
  std::int64_t code() const { return code_; }
  const nlohmann::json& data() const { return data_; }

 private:
  std::string message_;
  std::int64_t code_;
  nlohmann::json data_;
};

}  // namespace fq::util
