#include "commands/core/page_start.hpp"

#include <string_view>
#include <utility>

#include "ai_fix/run_records.hpp"
#include "ai_fix/waiting_runs.hpp"
#include "commands/accounts/account_commands.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/core/core_commands.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/portfolio/portfolio_status.hpp"
#include "commands/state/state_commands.hpp"
#include "commands/store/store_commands.hpp"

namespace fq::commands {

using nlohmann::ordered_json;
using platform::Caller;

namespace {

using MemberRead = ordered_json (*)(AppState&, const Caller&);

ordered_json saved_live(AppState& state, const Caller&) {
  return saved_live_portfolio(state);
}
ordered_json known_sidecar(AppState& state, const Caller&) {
  return running_sidecar_status(state);
}

constexpr std::pair<std::string_view, MemberRead> kMembers[] = {
    {"info", app_info},           {"projects", projects_list},      {"accounts", accounts_list},
    {"workspace", workspace_get}, {"storeApps", store_apps_cached}, {"live", saved_live},
    {"sidecar", known_sidecar},
};

}  // namespace

ordered_json page_start(AppState& state, const Caller& caller) {
  ordered_json answer = ordered_json::object();
  ordered_json errors = ordered_json::object();
  for (const auto& [name, read] : kMembers) {
    // One part the host cannot read must not keep the page from the others: the page asks for
    // the missing one again on its own.
    try {
      answer[std::string(name)] = read(state, caller);
    } catch (const CommandError& error) {
      errors[std::string(name)] = error.message();
    }
  }
  // The page tells its user at its start: only the log knew of them before.
  answer["interruptedFixRuns"] = ai_fix::interrupted_runs_to_json(state.interrupted_fix_runs);
  // A page loaded anew (its web process died) offers their undo again: only the host kept them.
  answer["undoableFixRuns"] = ai_fix::waiting_runs_to_json(state.ai_fix_runs.finished);
  if (!errors.empty()) answer["errors"] = std::move(errors);
  return answer;
}

}  // namespace fq::commands
