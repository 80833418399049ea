#include "update/restart.hpp"

namespace fq::update {

void restart_when_idle(InstalledUpdate installed, const Restarter& restarter) {
  while (restarter.busy && restarter.busy()) {
    if (!restarter.pause()) return;
  }
  restarter.restart(installed.program);
}

}  // namespace fq::update
