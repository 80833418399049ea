/*
 * Adapts the tool downloads to the command table: arguments are read first, and the returned work
 * calls the overload that does the job. Failures leave as CommandError.
 */
#include "commands/tools/tool_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/tools/tools_info.hpp"
#include "commands/tools/tools_install.hpp"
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

CommandWork tools_install(const Args& args) {
  const std::string tool = args.text("tool");
  const std::string job = args.text("job");
  // Copies the texts, since the work may run after `args` is gone. Three arguments select the
  // installing overload with its default setup.
  return [=](AppState& state, const platform::Caller&) {
    return ordered_json(tools_install(state, tool, job));
  };
}

CommandWork tools_uninstall(const Args& args) {
  const std::string tool = args.text("tool");
  return [=](AppState& state, const platform::Caller&) {
    tools_uninstall(state, tool);
    // Success has no result to report, so the page gets null.
    return ordered_json();
  };
}

}  // namespace fq::commands
