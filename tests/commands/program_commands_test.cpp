#include "commands/program_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "config/permission_table.hpp"

namespace fq::commands {
namespace {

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
  for (const config::CommandGrant& grant : config::command_grants()) {
    if (grant.command.starts_with("plugin:")) continue;
    EXPECT_NE(table.find(grant.command), nullptr)
        << grant.command << " is granted but no command of the table";
  }
}

// Saved reads can be megabytes: the look-up, the parse and the answer's text are done on a worker,
// as the main thread also carries the window's frames and every other page call.
TEST(ProgramCommands, SavedReadsAreAnsweredOffTheMainThread) {
  const auto table = program_commands();
  for (const std::string_view name : {"cache_get", "store_apps_cached"}) {
    const CommandSpec* command = table.find(name);
    ASSERT_NE(command, nullptr) << name;
    EXPECT_EQ(command->kind, CommandKind::async) << name;
  }
}

}  // namespace
}  // namespace fq::commands
