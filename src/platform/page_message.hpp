#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/page_call.hpp"
#include "util/or_error.hpp"

namespace fq::platform {

// Where a call's answer goes back to: the page load that made it (a token the page draws at its
// start, so a page loaded anew never takes an answer meant for its earlier load) and the call's
// number within that load.
struct CallAddress {
  std::string load;
  std::uint64_t id = 0;
};

// A call as the page-side interface posts it: "<load> <id> " before the call's JSON text.
struct AddressedMessage {
  CallAddress address;
  std::string_view body;
};

// The load is 32 lower-case hex digits, the id a decimal number from 1 to 2^53 - 1; anything else
// did not come from the page-side interface and gets no address.
std::optional<AddressedMessage> split_call_address(std::string_view text);

// One call as the page-side interface sends it: the JSON text {"command": text, "args": any}.
struct PageMessage {
  std::string command;
  nlohmann::json args;  // an empty object when the page sent none
};

// For anything else the text to answer: "page call nested too deep" past the depth every
// reader allows, the member and "the text is not valid Unicode" for half an emoji, else
// "invalid page call" (not JSON, not an object, no text "command").
util::OrError<PageMessage> read_page_message(std::string_view text);

// The answer as the page-side interface reads it: {"ok": bool, "value": any}. Text that is not
// valid UTF-8 is written with U+FFFD in its place.
std::string page_reply_text(const Answer& answer);

}  // namespace fq::platform
