#include "commands/portfolio/portfolio_status.hpp"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cache/read_cache.hpp"
#include "commands/app_credentials.hpp"
#include "commands/app_state.hpp"
#include "commands/cache/cache_commands.hpp"
#include "commands/command_error.hpp"
#include "commands/job_id.hpp"
#include "commands/portfolio/portfolio_inputs.hpp"
#include "commands/portfolio/portfolio_tasks.hpp"
#include "commands/state_lock.hpp"
#include "commands/store_target_argument.hpp"
#include "commands/tool_session.hpp"
#include "platform/bounded_tasks.hpp"
#include "registry/virtual_project.hpp"
#include "util/time_text.hpp"

namespace fq::commands {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Where the last live read is kept, so that the next start shows it at once.
constexpr auto kLiveReadProject = "*";
constexpr auto kPortfolioMethod = "portfolio.status";
const json& live_read_params() {
  static const json params = {{"live", true}};
  return params;
}

struct PortfolioInputs {
  std::vector<state::Project> projects;
  std::size_t permits = 1;
};

// A store-only app named by the page, its accounts checked.
struct StoreApp {
  std::string text;
  StoreTarget target;
  credentials::CredentialEntries credentials;
};

PortfolioInputs collect_inputs(AppState& state) {
  const auto saved = lock_state(state);
  return {portfolio_projects(saved->projects, ignored_project_ids(saved->overrides.ignored)),
          portfolio_permits(saved->settings.refresh.parallel)};
}

// Every target is checked before anything goes to the tool: one bad target fails the call.
std::vector<StoreApp> store_apps(AppState& state, const std::vector<std::string>& stores) {
  std::vector<StoreApp> apps;
  for (const std::string& text : stores) {
    if (apps.size() == kMaxPortfolioStores) break;
    StoreTarget target = parse_store_target(text);
    credentials::CredentialEntries credentials = store_target_credentials(state, target);
    apps.push_back({text, std::move(target), std::move(credentials)});
  }
  return apps;
}

ordered_json empty_answer() {
  return {{"apps", ordered_json::array()}, {"at", util::utc_now_text()}};
}

// The entries of one app's reply go into the answer and, one by one, into the cache, where the
// page finds them after a restart. A reply of another shape adds nothing.
void take_entries(cache::ReadsCache& cache, const AppReply& reply, const std::string& at,
                  json& apps) {
  if (!reply.value || !reply.value->is_object()) return;
  const auto entries = reply.value->find("apps");
  if (entries == reply.value->end() || !entries->is_array()) return;
  for (const json& entry : *entries) {
    // The cache only spares a later start a wait; a failed put changes no answer.
    [[maybe_unused]] const auto ignored =
        cache::cache_put_read(cache, reply.key, "portfolio.app", json::object(), entry, at);
    apps.push_back(entry);
  }
}

ordered_json read_live(AppState& state, ToolSession tool, const PortfolioInputs& inputs,
                       const std::vector<StoreApp>& stores, const std::optional<std::string>& job) {
  const auto run = std::make_shared<PortfolioRun>(state.shell, std::move(tool), job,
                                                  inputs.projects.size() + stores.size());
  const auto tasks = platform::BoundedTasks::create(state.runtime, inputs.permits);

  // On a failure below, the reads already started are let go: they still run and report, and
  // nobody waits for their results.
  std::vector<std::future<AppReply>> started;
  for (const state::Project& listed : inputs.projects) {
    ProjectWithCredentials found = find_project(state, listed.id);
    started.push_back(tasks->start([run, found = std::move(found)] {
      return portfolio_project_task(*run, found.project.id, found.project.path, found.credentials);
    }));
  }
  for (const StoreApp& store : stores) {
    json store_app = {{"key", store.text},
                      {"virtual", registry::virtual_project_params(store.target)}};
    started.push_back(tasks->start([run, text = store.text, store_app = std::move(store_app),
                                    credentials = store.credentials] {
      return portfolio_store_task(*run, text, store_app, credentials);
    }));
  }
  const std::string at = util::utc_now_text();

  json apps = json::array();
  for (std::future<AppReply>& task : started) {
    const AppReply reply = task.get();
    if (reply.error) throw *reply.error;
    take_entries(state.reads_cache, reply, at, apps);
  }
  ordered_json answer = {{"apps", std::move(apps)}, {"at", at}};
  [[maybe_unused]] const auto ignored = cache::cache_put_read(
      state.reads_cache, kLiveReadProject, kPortfolioMethod, live_read_params(), answer, at);
  return answer;
}

}  // namespace

ordered_json saved_live_portfolio(AppState& state) {
  return cached_read(state, kLiveReadProject, kPortfolioMethod, live_read_params());
}

CommandWork portfolio_status(const Args& args) {
  const bool live = args.optional_boolean("live").value_or(false);
  const auto stores = args.optional_texts("stores");
  const auto job = args.optional_text("job");
  return [=](AppState& state, const platform::Caller&) -> ordered_json {
    const auto checked_job = check_job_id(job);
    const PortfolioInputs inputs = collect_inputs(state);
    // Without live reads the tool answers from the folders' configs: store-only apps have none.
    const std::vector<StoreApp> targets =
        live && stores ? store_apps(state, *stores) : std::vector<StoreApp>{};
    if (inputs.projects.empty() && targets.empty()) return empty_answer();

    ToolSession tool = ToolSession::open(state);
    if (!live) {
      return tool.call("portfolio.status",
                       {{"projects", paths_to_json(project_paths(inputs.projects))}}, checked_job);
    }
    return read_live(state, std::move(tool), inputs, targets, checked_job);
  };
}

}  // namespace fq::commands
