#include "update/restart.hpp"

namespace fq::update {

RestartOutcome restart_when_idle(InstalledUpdate installed, const Restarter& restarter,
                                 platform::Shell& shell) {
  while (restarter.busy && restarter.busy()) {
    if (!restarter.pause()) return RestartOutcome::program_ending;
  }
  // Asked last, so that nothing the restart waited for stands between the answer and the restart.
  if (!shell.ask_to_leave_main_page()) return RestartOutcome::page_kept;
  restarter.restart(installed.program);
  return RestartOutcome::restarted;
}

}  // namespace fq::update
