/*
 * Performs the live read of one app and reports it as finished. Both entry points end in the same
 * helper and differ only in the single element they put under "projects": a folder path or a store
 * app's description. The reads of one call share a PortfolioRun, whose atomic counter numbers the
 * finished ones across threads.
 */
#include "commands/portfolio/portfolio_tasks.hpp"

#include "tool/tool_events.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

// The tool's own progress of the per-app reads goes apart from the host's count of finished
// apps, which alone carries the command's job name.
std::optional<std::string> reads_job(const std::optional<std::string>& job) {
  if (!job) return std::nullopt;
  return *job + ":p";
}

AppReply read_live(PortfolioRun& run, std::string key, const std::string& shown_as, json project,
                   const credentials::CredentialEntries& credentials) {
  const json params = {{"credentials", credentials::credentials_to_json(credentials)},
                       {"live", true},
                       {"projects", json::array({std::move(project)})}};
  AppReply reply{std::move(key), std::nullopt, std::nullopt};
  try {
    reply.value = run.tool.call("portfolio.status", params, reads_job(run.job));
  } catch (const CommandError& error) {
    reply.error = error;
  }
  // A CommandError counts as finished just as a result does. Keeping the increment's own result
  // gives each read its own number: three apps report 1, 2 and 3, though tasks running at once may
  // emit them out of order.
  const std::size_t n = ++run.finished;
  tool::emit_sidecar_progress(
      *run.shell, {{"n", n}, {"project", shown_as}, {"requestId", 0}, {"total", run.total}},
      run.job);
  return reply;
}

}  // namespace

AppReply portfolio_project_task(PortfolioRun& run, const std::string& project_id,
                                const std::string& path,
                                const credentials::CredentialEntries& credentials) {
  return read_live(run, project_id, path, path, credentials);
}

AppReply portfolio_store_task(PortfolioRun& run, const std::string& target, const json& store_app,
                              const credentials::CredentialEntries& credentials) {
  return read_live(run, target, target, store_app, credentials);
}

}  // namespace fq::commands
