/*
 * Keeps the known commands grouped by name length, finds them by exact name and runs the caller
 * check each one declares. A lookup compares only names of the same length.
 */
#include "commands/command_table.hpp"

#include <string>

#include "commands/menu/menu_caller.hpp"
#include "commands/page_origin.hpp"
#include "util/panic.hpp"

namespace fq::commands {

void CommandTable::add(std::span<const CommandSpec> commands) {
  for (const CommandSpec& command : commands) {
    if (command.name.empty() || command.name.size() > kMaxNameLength) {
      util::panic("command name of a length no command has: " + std::string(command.name));
    }
    // Each command is stored before the next is checked, so a duplicate within one span is caught
    // too. Storing may move earlier entries, so pointers from find() must not be kept across
    // add().
    if (find(command.name)) util::panic("command added twice: " + std::string(command.name));
    by_length_[command.name.size()].push_back(command);
  }
}

const CommandSpec* CommandTable::find(std::string_view name) const noexcept {
  // Keeps the index inside the array: length 26 uses the last slot, 27 is answered with none.
  if (name.size() > kMaxNameLength) return nullptr;
  for (const CommandSpec& command : by_length_[name.size()]) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::vector<CommandSpec> CommandTable::commands() const {
  std::vector<CommandSpec> all;
  for (const auto& group : by_length_) all.insert(all.end(), group.begin(), group.end());
  return all;
}

void check_caller(const CommandSpec& command, const platform::Caller& caller) {
  switch (command.check) {
    case CallerCheck::own_page:
      ensure_window_page(caller, command.window);
      return;
    case CallerCheck::menu_panel:
      check_menu_caller(caller);
      return;
    case CallerCheck::none:
      return;
  }
}

}  // namespace fq::commands
