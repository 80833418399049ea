#pragma once

#include <memory>

#include "commands/app_state.hpp"
#include "sidecar/sidecar.hpp"

namespace fq::sidecar {

// The live sidecar of the slot, started and greeted first when there is none: the tool beside
// the program, `serve --stdio`, told where the installed tools are, greeted with "session.hello"
// and a fresh key within the launch's limit, and checked for the protocol. Blocks while another
// caller's start runs, then shares its result. A failure throws commands::CommandError (the
// tool's own error when it refused the greeting), leaves the slot as it was and leaves no child
// running.
std::shared_ptr<Sidecar> sidecar_ensure(commands::AppState& state);

}  // namespace fq::sidecar
