/*
 * Builds the JSON object for one download event, with its members in the order they are set,
 * because ordered_json keeps it.
 */
#include "downloads/tool_progress.hpp"

namespace fq::downloads {

nlohmann::ordered_json tool_download_payload(std::string_view job, std::string_view tool,
                                             std::string_view stage, std::uint64_t received,
                                             std::optional<std::uint64_t> total,
                                             const std::optional<std::string>& message) {
  nlohmann::ordered_json payload;
  payload["job"] = job;
  payload["tool"] = tool;
  payload["stage"] = stage;
  payload["received"] = received;
  // An unknown total is written as null rather than left out, unlike `message` below.
  payload["total"] = total ? nlohmann::ordered_json(*total) : nlohmann::ordered_json();
  if (message) payload["message"] = *message;
  return payload;
}

}  // namespace fq::downloads
