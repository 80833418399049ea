#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fq::downloads {

// One "tool-download" event of a job: the job and tool names are bound by whoever makes it.
using ProgressEmitter =
    std::function<void(std::string_view stage, std::uint64_t received,
                       std::optional<std::uint64_t> total, std::optional<std::string> message)>;

// {"job", "tool", "stage", "received", "total", "message"}; "message" only when there is one.
nlohmann::ordered_json tool_download_payload(std::string_view job, std::string_view tool,
                                             std::string_view stage, std::uint64_t received,
                                             std::optional<std::uint64_t> total,
                                             const std::optional<std::string>& message);

}  // namespace fq::downloads
