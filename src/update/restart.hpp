#pragma once

#include <filesystem>
#include <functional>

#include "platform/shell.hpp"
#include "update/updater.hpp"

namespace fq::update {

// What a restart into an installed update needs of the program.
struct Restarter {
  // True while assistant runs or tool downloads are under way: they would die with the process.
  std::function<bool()> busy;
  // One pause before `busy` is asked again; false when the program ends meanwhile.
  std::function<bool()> pause;
  // Ends this program (its exit clean-up, its single-instance lock) and starts `program` with
  // the same arguments. The real one does not return.
  std::function<void(const std::filesystem::path& program)> restart;
};

enum class RestartOutcome {
  restarted,       // only a restart that returns (a test's) answers this
  program_ending,  // the program ended while the restart waited
  page_kept,       // the main page was not left: its user stays with edits the restart would lose
};

// Waits until nothing is running that the restart would cut off, asks the main page through the
// shell as every quit does, then restarts. When the program ends meanwhile or the page's user
// stays, nothing restarts: the installed update starts next time. The update keeps the updater's
// lock meanwhile, so no other install starts in between.
RestartOutcome restart_when_idle(InstalledUpdate installed, const Restarter& restarter,
                                 platform::Shell& shell);

}  // namespace fq::update
