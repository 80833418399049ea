#include "commands/program_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "config/permission_table.hpp"

namespace fq::commands {
namespace {

// Granted by the capability files, built by the issues of later subsystems. A command leaves
// this list when it joins the table.
constexpr std::string_view kNotBuiltYet[] = {"update_check", "update_install"};

const config::CommandGrant* grant_of(std::string_view name) {
  const auto grants = config::command_grants();
  const auto found = std::find_if(grants.begin(), grants.end(),
                                  [&](const auto& grant) { return grant.command == name; });
  return found == grants.end() ? nullptr : &*found;
}

TEST(ProgramCommands, EveryCommandIsGrantedToItsDeclaredWindowAlone) {
  const auto table = program_commands();
  ASSERT_FALSE(table.commands().empty());
  for (const CommandSpec& command : table.commands()) {
    const config::CommandGrant* grant = grant_of(command.name);
    ASSERT_NE(grant, nullptr) << command.name << " has no grant in capabilities/";
    EXPECT_EQ(std::vector<std::string_view>(grant->windows.begin(), grant->windows.end()),
              std::vector<std::string_view>{command.window})
        << command.name;
  }
}

TEST(ProgramCommands, EveryGrantIsACommandOrAShellOperation) {
  const auto table = program_commands();
  const std::set<std::string_view> pending(std::begin(kNotBuiltYet), std::end(kNotBuiltYet));
  for (const config::CommandGrant& grant : config::command_grants()) {
    if (grant.command.starts_with("plugin:")) continue;
    const bool registered = table.find(grant.command) != nullptr;
    EXPECT_NE(registered, pending.contains(grant.command))
        << grant.command
        << (registered ? " is built: take it off kNotBuiltYet"
                       : " is granted but no command of the table");
  }
}

}  // namespace
}  // namespace fq::commands
