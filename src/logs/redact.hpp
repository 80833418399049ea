#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::logs {

// One word of a log message with what looks like an e-mail address or a key replaced:
// "[email]", or "[redacted]" for the word or its long piece.
std::string redact_token(std::string_view word);

// Everything a log message goes through before it is written: invalid UTF-8 and control
// characters, the home folder, PEM blocks, values after secret-looking keywords, and
// secret-looking words.
std::string clean_log_message(std::string_view message, const std::optional<std::string>& home);

}  // namespace fq::logs
