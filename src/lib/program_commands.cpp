#include "lib/program_commands.hpp"

#include "commands/core_commands.hpp"
#include "registry/registry_commands.hpp"
#include "sidecar/app_folder_commands.hpp"
#include "sidecar/file_pickers.hpp"
#include "sidecar/store_commands.hpp"
#include "workspace/account_commands.hpp"
#include "workspace/project_commands.hpp"
#include "workspace/workspace_commands.hpp"

namespace fq::lib {

commands::CommandTable program_commands() {
  commands::CommandTable table;
  commands::add_core_commands(table);
  workspace::add_workspace_commands(table);
  registry::add_registry_commands(table);
  workspace::add_account_commands(table);
  sidecar::add_store_commands(table);
  workspace::add_project_commands(table);
  sidecar::add_app_folder_commands(table);
  sidecar::add_file_picker_commands(table);
  return table;
}

}  // namespace fq::lib
