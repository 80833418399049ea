#pragma once

#include <filesystem>
#include <memory>

#include "platform/shell.hpp"
#include "tool/sidecar.hpp"
#include "tool/sidecar_slot.hpp"

namespace fq::tool {

// The live sidecar of the slot, started and greeted first when there is none: the tool beside
// the program, `serve --stdio`, told where the installed tools are, greeted with "session.hello"
// and a fresh key within the launch's limit, and checked for the protocol. The tool's data
// folder settings come from the app data folder; its progress goes to the shell's windows.
// Blocks while another caller's start runs, then shares its result. A failure throws ToolError
// (the tool's own error when it refused the greeting), leaves the slot as it was and leaves no
// child running.
std::shared_ptr<Sidecar> sidecar_ensure(SidecarSlot& slot, const std::filesystem::path& data_dir,
                                        const std::shared_ptr<platform::Shell>& shell);

}  // namespace fq::tool
