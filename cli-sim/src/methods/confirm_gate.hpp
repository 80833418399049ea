#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// The parameters a confirm token covers: "args" ({} when absent) and whichever of "project" and
// "virtual" the call has; never "dryRun", "confirmToken" or "credentials".
nlohmann::json covered_params(const nlohmann::json& params);

// Lets a confirmed call ("dryRun" false) through only with a valid, unexpired, unspent token for
// exactly this method and these covered parameters under the session's key. Throws rpc::Error
// (kTokenRefused) whose message tells missing, malformed, mismatched, expired and reused tokens
// apart, with {"reason"} as data.
void require_confirmation(Call& call);

}  // namespace fq::clisim
