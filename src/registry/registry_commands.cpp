/*
 * Adds `overrides_set`, the one command listed here, as a sync command to the table the caller
 * hands in.
 */
#include "registry/registry_commands.hpp"

#include "registry/overrides_set.hpp"

namespace fq::registry {
namespace {

constexpr commands::CommandSpec kRegistryCommands[] = {
    {"overrides_set", commands::CommandKind::sync, overrides_set},
};

}  // namespace

void add_registry_commands(commands::CommandTable& table) {
  table.add(kRegistryCommands);
}

}  // namespace fq::registry
