/*
 * Sends the commands' requests to the sidecar held in the state's slot and turns each
 * tool::ToolError into a CommandError. A session first obtains its sidecar through `open`, then
 * shares ownership of it for its requests. `sidecar_tool_call` wraps both steps in one function
 * object.
 */
#include "commands/tool_session.hpp"

#include "commands/app_state.hpp"
#include "credentials/credential_entries.hpp"
#include "tool/sidecar_ensure.hpp"

namespace fq::commands {

CommandError command_error_from_tool(const tool::ToolError& error) {
  return CommandError(error.message(), error.code(), error.data());
}

ToolSession ToolSession::open(AppState& state) {
  try {
    return ToolSession(tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell));
  } catch (const tool::ToolError& error) {
    throw command_error_from_tool(error);
  }
}

nlohmann::json ToolSession::call(const std::string& method, const nlohmann::json& params,
                                 const std::optional<std::string>& job) const {
  // Whatever the tool sends back is cut free of the keys it was handed, before any of it
  // reaches a page, a log line or the cache.
  if (const auto sent = params.find("credentials"); sent != params.end()) {
    // Must come before the request: a reply could otherwise arrive while its keys are still
    // unknown to the sidecar.
    sidecar_->remember_secrets(credentials::secret_texts(*sent));
  }
  try {
    return tool::sidecar_request(*sidecar_, method, params, job);
  } catch (const tool::ToolError& error) {
    throw command_error_from_tool(error);
  }
}

std::optional<nlohmann::json> ToolSession::call_within(const std::string& method,
                                                       const nlohmann::json& params,
                                                       std::chrono::milliseconds limit) const {
  try {
    return tool::sidecar_request_within(*sidecar_, method, params, std::nullopt, limit);
  } catch (const tool::ToolError& error) {
    throw command_error_from_tool(error);
  }
}

ToolCall sidecar_tool_call(AppState& state) {
  // Holds the state by reference, so the state must outlive the returned function. Opening a
  // session per call lets a call made after the sidecar was stopped start a new one.
  return [&state](const std::string& method, const nlohmann::json& params,
                  const std::optional<std::string>& job) {
    return ToolSession::open(state).call(method, params, job);
  };
}

}  // namespace fq::commands
