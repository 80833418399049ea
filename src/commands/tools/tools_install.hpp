#pragma once

#include <functional>
#include <string>

#include "downloads/download_client.hpp"
#include "downloads/tool_manifest.hpp"

namespace fq::commands {

struct AppState;

// Where a tool job gets its manifest and how it builds its HTTP client; tests point both at
// their own.
struct ToolJobSetup {
  std::function<downloads::Manifest()> manifest = downloads::load_tool_manifest;
  downloads::ClientOptions client;
};

// Installs "ffmpeg" or "chrome" as the named job, sending "tool-download" events to the main
// window, and stops the sidecar after success so that the next one sees the tools. Answers the
// done label; throws CommandError.
std::string tools_install(AppState& state, const std::string& tool, const std::string& job,
                          const ToolJobSetup& setup = {});

// Removes an installed tool and stops the sidecar. Throws CommandError.
void tools_uninstall(AppState& state, const std::string& tool);

}  // namespace fq::commands
