/*
 * Leads a page's call through its checks in a fixed order: nesting depth, then origin and grant,
 * then the choice between the shell's own operations and the command table. A call that fails a
 * check is answered at once and goes no further.
 */
#include "app/page_calls.hpp"

#include <string>
#include <variant>

#include "app/dispatcher.hpp"
#include "commands/page_origin.hpp"
#include "config/permission_table.hpp"
#include "util/json_depth.hpp"
#include "util/utf8.hpp"

namespace fq::app {
namespace {

// A caller whose URL cannot be read counts as foreign, so a doubt ends in a refusal.
bool from_our_page(const platform::Caller& caller) {
  try {
    return commands::is_app_page_url(caller.current_url());
  } catch (const platform::ShellError&) {
    return false;
  }
}

void refuse(const platform::PageCall& call, std::string text) {
  call.answer({false, std::move(text)});
}

}  // namespace

void handle_page_call(const commands::CommandTable& table, commands::AppState& state,
                      platform::PageCall call) {
  // Arguments that arrive already parsed get the same bound as the page's message text.
  if (const auto* args = std::get_if<nlohmann::json>(&call.args);
      args != nullptr && util::nested_too_deep(*args)) {
    refuse(call, "args nested too deep");
    return;
  }
  const std::string label = call.caller->label();
  // A foreign page and a missing grant get the same text, so the answer does not tell which of the
  // two it was.
  if (!from_our_page(*call.caller) || !config::is_command_granted(call.command, label)) {
    refuse(call, "Command " + util::quoted_name(call.command) + " not allowed by ACL");
    return;
  }
  // The grant check above covers these names too. They are answered here, before the function
  // returns, and do not reach the command table.
  if (std::string_view(call.command).starts_with("plugin:")) {
    try {
      call.answer({true, state.shell->run_shell_command(label, call.command, call.args)});
    } catch (const platform::ShellError& error) {
      refuse(call, error.what());
    }
    return;
  }
  // The call goes in by reference and may be moved into a task, so it can be used afterwards only
  // when the answer is false.
  if (!invoke_handler(table, state, call)) {
    refuse(call, "Command " + util::quoted_name(call.command) + " not found");
  }
}

}  // namespace fq::app
