/*
 * Each call ensures the sidecar anew, so a later call can start one again; the returned function
 * refers to the state, which must outlive it.
 */
#include "commands/app_state.hpp"
#include "commands/tool_call.hpp"
#include "sidecar/sidecar.hpp"
#include "sidecar/sidecar_ensure.hpp"

namespace fq::commands {

ToolCall sidecar_tool_call(AppState& state) {
  return [&state](const std::string& method, const nlohmann::json& params,
                  const std::optional<std::string>& job) {
    const auto sidecar = sidecar::sidecar_ensure(state);
    return sidecar::sidecar_request(*sidecar, method, params, job);
  };
}

}  // namespace fq::commands
