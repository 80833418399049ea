#pragma once

#include <string>
#include <vector>

#include "ai_fix/fix_runs.hpp"
#include "util/or_error.hpp"

namespace fq::ai_fix {

// Puts the run's files back as the run found them: tracked files from the last commit in one
// git call, created files deleted. A file changed since the run left it is kept. The handled
// paths, tracked first, or why it stopped.
util::OrError<std::vector<std::string>> undo_ai_fix(const AiFixRun& run);

}  // namespace fq::ai_fix
