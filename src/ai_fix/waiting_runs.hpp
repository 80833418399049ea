#pragma once

#include <nlohmann/json.hpp>

#include "ai_fix/fix_runs.hpp"

namespace fq::ai_fix {

// The finished runs still waiting for their undo, for a page loaded anew, which lost what it was
// told of them: [{"projectId", "finding", "run", "putBack"}]. "run" is in the form of the run's
// answer, with the files still left to undo; "putBack" names those an undo that stopped part way
// put back already.
nlohmann::ordered_json waiting_runs_to_json(FinishedRuns& runs);

}  // namespace fq::ai_fix
