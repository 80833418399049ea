// Feeds arbitrary bytes to the reader of the pages' calls, the way the web view hands them over
// (with or without an address before them), and checks that any text in an answer still makes a
// reply the page can parse.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/page_message.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto addressed = fq::platform::split_call_address(text)) text = addressed->body;
  if (const auto message = fq::platform::read_page_message(text); message.ok()) {
    const fq::platform::Answer echo{true, message.value().command};
    if (!nlohmann::json::accept(fq::platform::page_reply_text(echo))) __builtin_trap();
  }
  const fq::platform::Answer raw{false, std::string(text)};
  if (!nlohmann::json::accept(fq::platform::page_reply_text(raw))) __builtin_trap();
  return 0;
}
