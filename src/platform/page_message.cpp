#include "platform/page_message.hpp"

#include "util/json_document.hpp"

namespace fq::platform {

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
  if (const auto args = message.find("args"); args != message.end()) call.args = std::move(*args);
  return call;
}

std::string page_reply_text(const Answer& answer) {
  nlohmann::ordered_json reply;
  reply["ok"] = answer.ok;
  reply["value"] = answer.value;
  return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace fq::platform
