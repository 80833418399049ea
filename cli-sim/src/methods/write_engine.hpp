#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// Write and owner methods. "dryRun" true (or absent) answers the plan with "ok", "command" and
// "output"; "dryRun" false needs a confirm token for exactly this method and the covered
// parameters, then changes the sample store in memory. Only the sample store changes: no file,
// no store.
nlohmann::json store_write(Call& call);

// "args" of a write: absent or null reads as {}; anything else but an object is refused.
nlohmann::json write_args(const nlohmann::json& params);
// "dryRun" of a write: absent reads as true; anything else but a boolean is refused.
bool is_dry_run(const nlohmann::json& params);

}  // namespace fq::clisim
