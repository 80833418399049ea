#pragma once

#include "tool/sidecar_slot.hpp"

namespace fq::tool {

// Takes the running sidecar out of the slot (waiting while a start holds it), releases the
// slot and stops the sidecar, before tool or program files change under it. The next call that
// needs the tool starts a new one.
void take_and_stop_sidecar(SidecarSlot& slot);

}  // namespace fq::tool
