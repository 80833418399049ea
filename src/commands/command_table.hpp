#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "commands/args.hpp"
#include "platform/caller.hpp"

namespace fq::commands {

struct AppState;

// Synchronous commands run on the main thread before the dispatcher returns; asynchronous ones
// run as tasks of the runtime and answer when they end.
enum class CommandKind { sync, async };

// What the dispatcher checks of the caller once the arguments are read, before the work runs.
enum class CallerCheck {
  // The calling window is the command's window and shows one of our own pages.
  own_page,
  // A menu panel ("menu-" and 1 to 9 digits) showing one of our own pages.
  menu_panel,
  none,
};

// What a command does once its arguments are read and its caller checked. Fails by throwing
// CommandError. Records with a fixed member order come back as ordered JSON; other objects keep
// the sorted order of nlohmann::json.
using CommandWork =
    std::function<nlohmann::ordered_json(AppState& state, const platform::Caller& caller)>;

// Reads a command's arguments (throwing ArgsError) and answers the work they ask for.
using CommandReader = CommandWork (*)(const Args& args);

// The reader of a command that takes no arguments.
template <nlohmann::ordered_json (*work)(AppState&, const platform::Caller&)>
CommandWork without_arguments(const Args&) {
  return work;
}

struct CommandSpec {
  std::string_view name;  // a literal: the table keeps the view
  CommandKind kind;
  std::string_view window;  // the label whose capability grants it ("menu-*": every menu panel)
  CallerCheck check;
  CommandReader read;
};

// The commands the dispatcher knows; the program's are listed in one place
// (commands/program_commands).
class CommandTable {
 public:
  static constexpr std::size_t kMaxNameLength = 26;

  // A name given twice, or one longer than kMaxNameLength, is a programming error.
  void add(std::span<const CommandSpec> commands);

  // Exact byte comparison among the names of the same length; nothing is allocated.
  const CommandSpec* find(std::string_view name) const noexcept;

  std::vector<CommandSpec> commands() const;

 private:
  std::array<std::vector<CommandSpec>, kMaxNameLength + 1> by_length_;
};

// Runs the command's declared check of the caller. Throws CommandError.
void check_caller(const CommandSpec& command, const platform::Caller& caller);

}  // namespace fq::commands
