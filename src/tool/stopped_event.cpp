#include "tool/stopped_event.hpp"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "config/window_labels.hpp"

namespace fq::tool {

void emit_sidecar_stopped(platform::Shell& shell) {
  try {
    shell.emit_to(std::string(config::kMainWindow), kStoppedEvent, nlohmann::ordered_json());
  } catch (const std::exception&) {
    // The window may be gone, at the program's exit among others: then nobody shows the tool.
  }
}

}  // namespace fq::tool
