#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands/command_error.hpp"
#include "commands/tool_session.hpp"
#include "credentials/credential_entries.hpp"
#include "platform/shell.hpp"

namespace fq::commands {

// What the live reads of one portfolio call share.
struct PortfolioRun {
  PortfolioRun(std::shared_ptr<platform::Shell> shell, ToolSession tool,
               std::optional<std::string> job, std::size_t total)
      : shell(std::move(shell)), tool(std::move(tool)), job(std::move(job)), total(total) {}

  std::shared_ptr<platform::Shell> shell;
  ToolSession tool;
  std::optional<std::string> job;  // the command's, as the page named it
  std::size_t total = 0;
  std::atomic<std::size_t> finished{0};
};

// One app's live read: the tool's result or its error, under the app's key (the folder id or
// the store target text).
struct AppReply {
  std::string key;
  std::optional<nlohmann::json> value;
  std::optional<CommandError> error;
};

// Reads one app folder from the stores; the page hears of it once the reply is in, whatever it
// is. The caller bounds how many run at once.
AppReply portfolio_project_task(PortfolioRun& run, const std::string& project_id,
                                const std::string& path,
                                const credentials::CredentialEntries& credentials);

// The same for a store-only app: `store_app` is its {"key", "virtual"} description.
AppReply portfolio_store_task(PortfolioRun& run, const std::string& target,
                              const nlohmann::json& store_app,
                              const credentials::CredentialEntries& credentials);

}  // namespace fq::commands
