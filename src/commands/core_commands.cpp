/*
 * Binds four command names to the functions that do the work. Each adapter reads its named
 * arguments from Args, calls the function behind the command and turns the outcome into JSON, with
 * null where there is nothing to report. The table at the end pairs a name with its adapter and a
 * sync or async kind, and add_core_commands hands that table to the shared CommandTable.
 */
#include "commands/core_commands.hpp"

#include "commands/app_info.hpp"
#include "commands/export_save.hpp"
#include "commands/external_url.hpp"
#include "logs/page_log.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;

ordered_json run_app_info(AppState&, const platform::Caller& caller, const Args&) {
  return app_info(caller);
}

ordered_json run_export_save(AppState& state, const platform::Caller& caller, const Args& args) {
  const std::string name = args.text("name");
  const std::string kind = args.text("kind");
  const std::string content = args.text("content");
  // An absent "personal" counts as false, so a caller has to ask for it explicitly.
  const bool personal = args.optional_boolean("personal").value_or(false);
  const auto saved = export_save(state, caller, name, kind, content, personal);
  // A default-constructed ordered_json is null, which is what the page gets when export_save
  // returns no value.
  return saved ? ordered_json(*saved) : ordered_json();
}

ordered_json run_log_webview(AppState&, const platform::Caller& caller, const Args& args) {
  // One limiter for the whole process: the page-line budget is per minute, not per window.
  static logs::PageLogLimiter limiter;
  const std::string level = args.text("level");
  const std::string message = args.text("message");
  const auto detail = args.optional_text("detail");
  logs::log_webview(caller, level, message, detail, limiter);
  return nullptr;
}

ordered_json run_open_external(AppState& state, const platform::Caller& caller, const Args& args) {
  const std::string url = args.text("url");
  open_external(state, caller, url);
  return nullptr;
}

constexpr CommandSpec kCoreCommands[] = {
    {"app_info", CommandKind::sync, run_app_info},
    {"export_save", CommandKind::async, run_export_save},
    {"log_webview", CommandKind::sync, run_log_webview},
    {"open_external", CommandKind::sync, run_open_external},
};

}  // namespace

void add_core_commands(CommandTable& table) {
  table.add(kCoreCommands);
}

}  // namespace fq::commands
