#include "platform/page_message.hpp"

namespace fq::platform {

std::optional<PageMessage> read_page_message(std::string_view text) {
  auto message = nlohmann::json::parse(text, nullptr, false);
  if (!message.is_object()) return std::nullopt;
  const auto command = message.find("command");
  if (command == message.end() || !command->is_string()) return std::nullopt;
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
