/*
 * Turns the text a page posts into a call and an answer back into text. split_call_address takes
 * the load token and the id off the front and leaves the rest, which read_page_message parses as
 * JSON; page_reply_text writes the reply. The functions share no state, and malformed input gives
 * an empty optional or a Failure, not a half-filled result.
 */
#include "platform/page_message.hpp"

#include <charconv>

#include "util/ascii.hpp"
#include "util/json_document.hpp"

namespace fq::platform {
namespace {

constexpr std::size_t kLoadLength = 32;
constexpr std::uint64_t kLargestSafeInteger = (std::uint64_t{1} << 53) - 1;

bool is_load_token(std::string_view text) {
  return text.size() == kLoadLength && util::is_lower_hex(text);
}

}  // namespace

std::optional<AddressedMessage> split_call_address(std::string_view text) {
  const std::size_t load_end = text.find(' ');
  if (load_end == std::string_view::npos || !is_load_token(text.substr(0, load_end))) {
    return std::nullopt;
  }
  const std::size_t id_end = text.find(' ', load_end + 1);
  if (id_end == std::string_view::npos) return std::nullopt;
  const std::string_view digits = text.substr(load_end + 1, id_end - load_end - 1);
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first character that is no digit, so the end check refuses "12x". The
  // leading zero check refuses both "0" and "07", and a number of 2^64 or more comes back as an
  // error.
  if (digits.empty() || digits.front() == '0' || error != std::errc() ||
      end != digits.data() + digits.size() || id > kLargestSafeInteger) {
    return std::nullopt;
  }
  // The body is a view into text and lives only as long as the caller's buffer; the load is a
  // copy.
  return AddressedMessage{{std::string(text.substr(0, load_end)), id}, text.substr(id_end + 1)};
}

util::OrError<PageMessage> read_page_message(std::string_view text) {
  // Members a page names twice stay visible to the record readers, which refuse them, instead
  // of one of the two values being dropped silently.
  auto document = util::read_json_document(text, util::Integers::safe_only);
  const util::Failure invalid{"invalid page call"};
  if (!document.ok()) {
    if (document.error() == "not JSON") return invalid;
    if (document.error() == "nested too deep") return util::Failure{"page call nested too deep"};
    return util::Failure{document.error()};
  }
  if (!document.value().value.is_object()) return invalid;
  auto& message = document.value().value;
  const auto command = message.find("command");
  if (command == message.end() || !command->is_string()) return invalid;
  PageMessage call{command->get<std::string>(), nlohmann::json::object()};
  // Moved out of the parsed document, which ends with this function.
  if (const auto args = message.find("args"); args != message.end()) call.args = std::move(*args);
  return call;
}

std::string page_reply_text(const Answer& answer) {
  // Written around the value rather than put into a reply object, which would copy it whole.
  std::string text = answer.ok ? R"({"ok":true,"value":)" : R"({"ok":false,"value":)";
  // With the default strict handler, dump would throw on invalid UTF-8.
  text += answer.value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '}';
  return text;
}

}  // namespace fq::platform
