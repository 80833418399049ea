#include "app/dispatcher.hpp"

#include "commands/command_error.hpp"
#include "util/memory_give_back.hpp"

namespace fq::app {
namespace {

// Reads the arguments, checks the caller and runs the work, inside the task for an asynchronous
// command. Anything other than the two expected failures is a crash of the whole program.
void run_body(const commands::CommandSpec& command, commands::AppState& state,
              const platform::PageCall& call) {
  platform::Answer answer;
  try {
    const commands::CommandWork work = command.read(commands::Args(command.name, call.args));
    commands::check_caller(command, *call.caller);
    answer.value = work(state, *call.caller);
  } catch (const commands::ArgsError& error) {
    answer = {false, error.what()};
  } catch (const commands::CommandError& error) {
    answer = {false, commands::write_command_error(error)};
  }
  call.answer(std::move(answer));
}

}  // namespace

bool invoke_handler(const commands::CommandTable& table, commands::AppState& state,
                    platform::PageCall& call) {
  const commands::CommandSpec* command = table.find(call.command);
  if (!command) return false;
  if (command->kind == commands::CommandKind::sync) {
    run_body(*command, state, call);
    return true;
  }
  state.runtime.spawn([command = *command, &state, call = std::move(call)] {
    run_body(command, state, call);
    // The answer has gone on: what a big one used is free now.
    util::give_back_much_free_memory();
  });
  return true;
}

}  // namespace fq::app
