#include "workspace/cache_commands.hpp"

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/save_state.hpp"

namespace fq::workspace {

using nlohmann::ordered_json;

ordered_json cache_get(commands::AppState& state, const platform::Caller& caller,
                       const commands::Args& args) {
  const std::string method = args.text("method");
  const std::string project = args.text("projectId");
  // A read stored without parameters is stored under {}: a missing "args" must find it.
  const nlohmann::json params = args.optional_value("args").value_or(nlohmann::json::object());
  commands::ensure_main_page(caller);

  auto answer = cache_get_read(state.reads_cache, project, method, params);
  if (answer.error) throw commands::command_error(*answer.error);
  if (!answer.found) return nullptr;
  return write_timestamped_value(answer.found->value, answer.found->at);
}

ordered_json cache_info(commands::AppState& state, const platform::Caller& caller,
                        const commands::Args&) {
  commands::ensure_main_page(caller);
  const auto summary = summarize_reads(state.reads_cache);
  if (summary.error) throw commands::command_error(*summary.error);
  // The files are measured outside the cache lock.
  return write_cache_info(summary.found, cache_file_bytes(state.data_dir));
}

ordered_json cache_clear(commands::AppState& state, const platform::Caller& caller,
                         const commands::Args&) {
  commands::ensure_main_page(caller);
  if (auto error = clear_reads(state.reads_cache)) throw commands::command_error(*error);
  return nullptr;
}

ordered_json data_reveal(commands::AppState& state, const platform::Caller& caller,
                         const commands::Args&) {
  commands::ensure_main_page(caller);
  // Opening the folder still works where making it fails (it may exist after all).
  [[maybe_unused]] const auto ignored = util::ensure_dir(state.data_dir);

  // A file that is not there cannot be shown selected; the folder is opened instead.
  std::error_code error;
  const auto file = std::filesystem::absolute(state.data_dir / kStateFileName, error);
  if (!error && std::filesystem::exists(file, error)) {
    try {
      state.shell->reveal_path(file);
      return nullptr;
    } catch (const platform::ShellError&) {
      // The folder is the next best thing.
    }
  }
  try {
    state.shell->open_path(state.data_dir);
  } catch (const platform::ShellError& error) {
    throw commands::command_error_from(error);
  }
  return nullptr;
}

}  // namespace fq::workspace
