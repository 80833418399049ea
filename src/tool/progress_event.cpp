#include "tool/progress_event.hpp"

#include <exception>

#include "config/window_labels.hpp"

namespace fq::tool {

void emit_sidecar_progress(platform::Shell& shell, const nlohmann::json& params,
                           const std::optional<std::string>& job) {
  nlohmann::ordered_json payload = {{"params", params}};
  if (job) payload["job"] = *job;
  try {
    shell.emit_to(std::string(config::kMainWindow), kProgressEvent, payload);
  } catch (const std::exception&) {
    // The window may be gone; progress is only a courtesy to it.
  }
}

}  // namespace fq::tool
