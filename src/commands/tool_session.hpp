#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands/command_error.hpp"
#include "tool/sidecar.hpp"
#include "tool/tool_call.hpp"
#include "tool/tool_error.hpp"

namespace fq::commands {

struct AppState;

// The commands' one road to the command-line tool. Failures of the tool connection reach the
// page as CommandError with the tool's code, message and data.

using tool::ToolCall;

// The program's own ToolCall: through the sidecar of this state. Tests put a fake in its place.
ToolCall sidecar_tool_call(AppState& state);

// The greeted sidecar, for the commands that need what it announced (its methods, the key that
// signs confirm tokens) besides requests.
class ToolSession {
 public:
  // Starts and greets the sidecar when none runs.
  static ToolSession open(AppState& state);

  const tool::Sidecar& sidecar() const { return *sidecar_; }
  nlohmann::json call(const std::string& method, const nlohmann::json& params,
                      const std::optional<std::string>& job = std::nullopt) const;
  // None when the tool has not answered within the limit.
  std::optional<nlohmann::json> call_within(const std::string& method, const nlohmann::json& params,
                                            std::chrono::milliseconds limit) const;

 private:
  explicit ToolSession(std::shared_ptr<tool::Sidecar> sidecar) : sidecar_(std::move(sidecar)) {}

  std::shared_ptr<tool::Sidecar> sidecar_;
};

CommandError command_error_from_tool(const tool::ToolError& error);

}  // namespace fq::commands
