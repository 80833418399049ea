/*
 * Empties the slot under its lock, then stops the child once that lock is released.
 */
#include "tool/sidecar_take.hpp"

#include <utility>

namespace fq::tool {

void take_and_stop_sidecar(SidecarSlot& slot) {
  std::shared_ptr<Sidecar> sidecar;
  {
    const auto guard = slot.lock();
    sidecar = std::exchange(*guard, nullptr);
  }
  if (sidecar) sidecar_stop(*sidecar);
}

}  // namespace fq::tool
