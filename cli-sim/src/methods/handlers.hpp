#pragma once

#include "rpc/tool.hpp"

namespace fq::clisim {

// The work of a method: its own handler when it has one, else by kind the stored read or the
// store write. Null for kinds with no work here (the handshake, answered by the session).
Handler handler_for(const MethodDeclaration& declared);

}  // namespace fq::clisim
