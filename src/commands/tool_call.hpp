#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fq::commands {

// One request to the command-line tool, its sidecar started and greeted first when needed: the
// method, its params and the page's job name (for progress and cancellation). Answers the
// reply's result; throws CommandError for a failed start and for the tool's error replies,
// which keep the tool's code and data.
using ToolCall =
    std::function<nlohmann::json(const std::string& method, const nlohmann::json& params,
                                 const std::optional<std::string>& job)>;

struct AppState;

// The program's own: through the sidecar bridge of this state (src/sidecar). Tests put a fake
// in its place.
ToolCall sidecar_tool_call(AppState& state);

}  // namespace fq::commands
