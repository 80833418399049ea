#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/page_call.hpp"

namespace fq::platform {

// One call as the page-side interface sends it: the JSON text {"command": text, "args": any}.
struct PageMessage {
  std::string command;
  nlohmann::json args;  // an empty object when the page sent none
};

// None for anything else: text that is not JSON, not an object, or without a text "command".
std::optional<PageMessage> read_page_message(std::string_view text);

// The answer as the page-side interface reads it: {"ok": bool, "value": any}. Text that is not
// valid UTF-8 is written with U+FFFD in its place.
std::string page_reply_text(const Answer& answer);

}  // namespace fq::platform
