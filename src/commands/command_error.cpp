/*
 * Builds command failures and writes them as the JSON object a page receives.
 */
#include "commands/command_error.hpp"

namespace fq::commands {

CommandError command_error(std::string message) {
  return CommandError(std::move(message));
}

CommandError command_error_from(const std::exception& error) {
  return CommandError(error.what());
}

nlohmann::json write_command_error(const CommandError& error) {
  nlohmann::json answer = {{"code", error.code()}, {"message", error.message()}};
  // Without data the member is left out entirely, not sent as null.
  if (!error.data().is_null()) answer["data"] = error.data();
  return answer;
}

}  // namespace fq::commands
