/*
 * Answers the page's read-cache commands from the reads cache in the application state. Each cache
 * call reports failure as an error text, which is checked before the result is used and thrown on
 * as a CommandError.
 */
#include "commands/cache/cache_commands.hpp"

#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"

namespace fq::commands {

using nlohmann::ordered_json;

CommandWork cache_get(const Args& args) {
  const std::string method = args.text("method");
  const std::string project = args.text("projectId");
  // A read stored without parameters is stored under {}: a missing "args" must find it.
  const nlohmann::json params = args.optional_value("args").value_or(nlohmann::json::object());
  // Captured by value: the work runs after the arguments were read and must not depend on them
  // still existing.
  return [=](AppState& state, const platform::Caller&) {
    return cached_read(state, project, method, params);
  };
}

ordered_json cached_read(AppState& state, const std::string& project, const std::string& method,
                         const nlohmann::json& params) {
  auto answer = cache::cache_get_read(state.reads_cache, project, method, params);
  if (answer.error) throw command_error(*answer.error);
  // A miss is a bare null, while a stored null still comes wrapped with its time, so the page can
  // tell them apart.
  if (!answer.found) return nullptr;
  return cache::write_timestamped_value(answer.found->value, answer.found->at);
}

ordered_json cache_info(AppState& state, const platform::Caller&) {
  const auto summary = cache::summarize_reads(state.reads_cache);
  if (summary.error) throw command_error(*summary.error);
  // The files are measured outside the cache lock.
  return cache::write_cache_info(summary.found, cache::cache_file_bytes(state.data_dir));
}

ordered_json cache_clear(AppState& state, const platform::Caller&) {
  if (auto error = cache::clear_reads(state.reads_cache)) throw command_error(*error);
  return nullptr;
}

}  // namespace fq::commands
