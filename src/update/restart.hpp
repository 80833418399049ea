#pragma once

#include <filesystem>
#include <functional>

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

// Waits until nothing is running that the restart would cut off, then restarts; gives up when
// the program ends while it waits (the update starts next time). The update keeps the
// updater's lock meanwhile, so no other install starts in between.
void restart_when_idle(InstalledUpdate installed, const Restarter& restarter);

}  // namespace fq::update
