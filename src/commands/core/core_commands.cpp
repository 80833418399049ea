#include "commands/core/core_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/core/app_info.hpp"
#include "commands/core/export_save.hpp"
#include "commands/core/external_url.hpp"
#include "logs/page_log.hpp"

namespace fq::commands {

using nlohmann::ordered_json;

ordered_json app_info(AppState&, const platform::Caller&) {
  return app_info();
}

// The quit of the page's key goes the tray's way: the main page is asked about its unsaved edits
// first, after this answer.
ordered_json app_quit(AppState& state, const platform::Caller&) {
  state.shell->exit(0);
  return nullptr;
}

CommandWork export_save(const Args& args) {
  const std::string name = args.text("name");
  const std::string kind = args.text("kind");
  const std::string content = args.text("content");
  const bool personal = args.optional_boolean("personal").value_or(false);
  return [=](AppState& state, const platform::Caller& caller) {
    const auto saved = export_save(state, caller, name, kind, content, personal);
    return saved ? ordered_json(*saved) : ordered_json();
  };
}

CommandWork log_webview(const Args& args) {
  const std::string level = args.text("level");
  const std::string message = args.text("message");
  const auto detail = args.optional_text("detail");
  return [=](AppState&, const platform::Caller&) {
    // One limiter for the whole process: the page-line budget is per minute, not per window.
    static logs::PageLogLimiter limiter;
    logs::log_webview(level, message, detail, limiter);
    return ordered_json();
  };
}

CommandWork open_external(const Args& args) {
  const std::string url = args.text("url");
  return [=](AppState& state, const platform::Caller&) {
    open_external(state, url);
    return ordered_json();
  };
}

}  // namespace fq::commands
