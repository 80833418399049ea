#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The preflight of a fix: the prompt, whether the assistant is there and the folder's git state.
CommandWork ai_fix_info(const Args& args);
// Lets the assistant fix one finding; progress goes to the main window as "ai-fix".
CommandWork ai_fix_run(const Args& args);
// Undoes a finished run once; of its files something else changed too during the run, only
// those named in "confirmed".
CommandWork ai_fix_undo(const Args& args);

}  // namespace fq::commands
