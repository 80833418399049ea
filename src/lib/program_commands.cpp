#include "lib/program_commands.hpp"

#include "commands/core_commands.hpp"
#include "registry/registry_commands.hpp"
#include "sidecar/portfolio_status.hpp"
#include "sidecar/store_commands.hpp"
#include "workspace/account_commands.hpp"
#include "workspace/workspace_commands.hpp"

namespace fq::lib {

commands::CommandTable program_commands() {
  commands::CommandTable table;
  commands::add_core_commands(table);
  workspace::add_workspace_commands(table);
  registry::add_registry_commands(table);
  workspace::add_account_commands(table);
  sidecar::add_store_commands(table);
  sidecar::add_portfolio_commands(table);
  return table;
}

}  // namespace fq::lib
