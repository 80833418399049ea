/*
 * Sends the tool's news to the main window as named events; both senders go through one helper
 * that swallows delivery failures, so callers need no handling of their own.
 */
#include "tool/tool_events.hpp"

#include <exception>

#include "config/window_labels.hpp"

namespace fq::tool {
namespace {

void tell_main_window(platform::Shell& shell, const char* event,
                      const nlohmann::ordered_json& payload) {
  try {
    shell.emit_to(std::string(config::kMainWindow), event, payload);
  } catch (const std::exception&) {
    // Only a courtesy to a window that may be gone.
  }
}

}  // namespace

void emit_sidecar_progress(platform::Shell& shell, const nlohmann::json& params,
                           const std::optional<std::string>& job) {
  nlohmann::ordered_json payload = {{"params", params}};
  // Without a job the key is left out, not sent as null.
  if (job) payload["job"] = *job;
  tell_main_window(shell, kProgressEvent, payload);
}

void emit_sidecar_stopped(platform::Shell& shell) {
  tell_main_window(shell, kStoppedEvent, nlohmann::ordered_json());
}

}  // namespace fq::tool
