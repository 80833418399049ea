#include "ai_fix/fix_runs.hpp"

namespace fq::ai_fix {

util::Locked<std::map<std::string, AiFixRun>>& ai_fix_runs() {
  static util::Locked<std::map<std::string, AiFixRun>> runs;
  return runs;
}

std::optional<AiFixRun> take_ai_fix_run(const std::string& run_id) {
  const auto runs = ai_fix_runs().lock();
  const auto found = runs->find(run_id);
  if (found == runs->end()) return std::nullopt;
  AiFixRun run = std::move(found->second);
  runs->erase(found);
  return run;
}

}  // namespace fq::ai_fix
