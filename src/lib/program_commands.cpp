/*
 * Builds the program's command table by handing one table to each module's add function in turn
 * and returning it filled. A command reaches the table only through one of these calls, so a new
 * group of commands needs its include and its call here.
 */
#include "lib/program_commands.hpp"

#include "commands/core_commands.hpp"
#include "registry/registry_commands.hpp"
#include "sidecar/app_folder_commands.hpp"
#include "sidecar/file_pickers.hpp"
#include "sidecar/portfolio_status.hpp"
#include "sidecar/store_commands.hpp"
#include "sidecar/write_with_confirm.hpp"
#include "workspace/account_commands.hpp"
#include "workspace/app_reset.hpp"
#include "workspace/project_commands.hpp"
#include "workspace/store_app_commands.hpp"
#include "workspace/studio_commands.hpp"
#include "workspace/workspace_commands.hpp"

namespace fq::lib {

commands::CommandTable program_commands() {
  // Local to the call, so every call fills a table of its own.
  commands::CommandTable table;
  commands::add_core_commands(table);
  workspace::add_workspace_commands(table);
  registry::add_registry_commands(table);
  workspace::add_account_commands(table);
  sidecar::add_store_commands(table);
  sidecar::add_confirmed_write_commands(table);
  workspace::add_studio_commands(table);
  workspace::add_store_app_commands(table);
  workspace::add_app_reset_command(table);
  workspace::add_project_commands(table);
  sidecar::add_app_folder_commands(table);
  sidecar::add_file_picker_commands(table);
  sidecar::add_portfolio_commands(table);
  return table;
}

}  // namespace fq::lib
