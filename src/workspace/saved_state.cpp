/*
 * Supplies the state a reset starts from and the text form of an account kind.
 */
#include "workspace/saved_state.hpp"

namespace fq::workspace {

SavedState saved_state_default() {
  return {};
}

// These texts are hashed into account ids, so changing one would change the ids derived from it.
const char* account_kind_text(AccountKind kind) {
  return kind == AccountKind::apple ? "apple" : "play";
}

}  // namespace fq::workspace
