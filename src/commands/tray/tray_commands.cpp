/*
 * Reads the arguments of the tray commands up front and returns work that hands them to the tray
 * code. That code answers an optional error text, which becomes a CommandError; no text means
 * success and a null result.
 */
#include "commands/tray/tray_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/tray/tray_summary_reader.hpp"
#include "tray/notify.hpp"
#include "tray/tray_update.hpp"

namespace fq::commands {

using nlohmann::ordered_json;

CommandWork tray_update(const Args& args) {
  // Parsed here, so a malformed summary fails before any work exists to touch the tray.
  const tray::TraySummary summary = args.record("summary", read_tray_summary);
  return [summary](AppState& state, const platform::Caller&) {
    if (auto error = tray::tray_update(*state.shell, state.tray, state.menu_panel, summary)) {
      throw command_error(*error);
    }
    return ordered_json();
  };
}

CommandWork notify(const Args& args) {
  const std::string title = args.text("title");
  const std::string body = args.text("body");
  const auto target = args.optional_text("target");
  return [=](AppState& state, const platform::Caller&) {
    if (auto error = tray::notify(*state.shell, state.tray, title, body, target)) {
      throw command_error(*error);
    }
    return ordered_json();
  };
}

}  // namespace fq::commands
