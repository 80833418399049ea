#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "util/coded_error.hpp"

namespace fq::commands {

// The failure answer of every command. Command bodies throw it; the dispatcher turns it into the
// value the page's call is rejected with.
class CommandError : public util::CodedError {
 public:
  CommandError(std::string message, std::int64_t code = -1, nlohmann::json data = nullptr)
      : CodedError(std::move(message), code, std::move(data)) {}
};

// The program's own failure: code -1, no data.
CommandError command_error(std::string message);

// A failure of a shell facility (opener, window, dialog), answered with its display text.
CommandError command_error_from(const std::exception& error);

// {"code", "data" (only when not null), "message"}.
nlohmann::json write_command_error(const CommandError& error);

}  // namespace fq::commands
