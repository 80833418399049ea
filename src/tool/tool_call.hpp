#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fq::tool {

// One request to the command-line tool, the sidecar started and greeted first when needed: the
// method, its params and the page's job name (for progress and cancellation). Answers the
// reply's result. The program's state holds one; tests put a fake in its place.
using ToolCall =
    std::function<nlohmann::json(const std::string& method, const nlohmann::json& params,
                                 const std::optional<std::string>& job)>;

}  // namespace fq::tool
