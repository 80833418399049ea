#include "commands/tools/tool_commands.hpp"

#include "commands/command_error.hpp"
#include "commands/tools/tools_info.hpp"
#include "downloads/tools_folder.hpp"

namespace fq::commands {

using nlohmann::ordered_json;

ordered_json tools_info(AppState& state, const platform::Caller&) {
  try {
    return tools_info(downloads::load_tool_manifest(), downloads::tools_folder(state.data_dir));
  } catch (const downloads::ManifestError& error) {
    throw command_error(error.what());
  }
}

}  // namespace fq::commands
