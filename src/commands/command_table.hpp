#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "commands/app_state.hpp"
#include "commands/args.hpp"
#include "platform/caller.hpp"

namespace fq::commands {

// Synchronous commands run on the main thread before the dispatcher returns; asynchronous ones
// run as tasks of the runtime and answer when they end.
enum class CommandKind { sync, async };

// A command body: reads its arguments, runs its caller check, does its work. Fails by throwing
// CommandError (or ArgsError, from the reader). Records with a fixed member order come back as
// ordered JSON; other objects keep the sorted order of nlohmann::json.
using CommandHandler = nlohmann::ordered_json (*)(AppState& state, const platform::Caller& caller,
                                                  const Args& args);

struct CommandSpec {
  std::string_view name;  // a literal: the table keeps the view
  CommandKind kind;
  CommandHandler handler;
};

// The commands the dispatcher knows. Each module adds its own with an add_*_commands function;
// the program's table is put together in one place (lib/program_commands).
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

}  // namespace fq::commands
