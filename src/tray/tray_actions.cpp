/*
 * Maps a tray menu id to an action and carries it out through the shell. The mapping reads no
 * state, and its ids have to match those the tray menu is built with, so a change to one needs the
 * same change in the other.
 */
#include "tray/tray_actions.hpp"

#include <nlohmann/json.hpp>

#include "tray/show_main_window.hpp"

namespace fq::tray {
namespace {

constexpr std::string_view kAppPrefix = "tray-app:";

}  // namespace

std::optional<TrayAction> tray_action_for_id(std::string_view id) {
  using Kind = TrayAction::Kind;
  if (id == "tray-open") return TrayAction{Kind::open, {}};
  if (id == "tray-read") return TrayAction{Kind::emit, "read"};
  if (id == "tray-mute") return TrayAction{Kind::emit, "mute-toggle"};
  if (id == "tray-quit") return TrayAction{Kind::quit, {}};
  if (id == "tray-update")
    return TrayAction{Kind::route, R"({"screen":"settings","section":"updates"})"};
  if (id == "tray-settings") return TrayAction{Kind::route, R"({"screen":"settings"})"};
  // The bare prefix without a key is no action. "tray-app:x" gives
  // {"appId":"x","screen":"app","tab":"releases"}.
  if (id.starts_with(kAppPrefix) && id.size() > kAppPrefix.size()) {
    // nlohmann::json keeps its members in byte order of their names: appId, screen, tab.
    const nlohmann::json route = {{"appId", std::string(id.substr(kAppPrefix.size()))},
                                  {"screen", "app"},
                                  {"tab", "releases"}};
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw.
    return TrayAction{Kind::route,
                      route.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
  }
  return std::nullopt;
}

void on_tray_menu_event(platform::Shell& shell, TrayState& tray, std::string_view id) {
  const auto action = tray_action_for_id(id);
  if (!action) return;
  switch (action->kind) {
    case TrayAction::Kind::open:
      show_main_window(shell, tray);
      break;
    case TrayAction::Kind::quit:
      shell.exit(0);
      break;
    case TrayAction::Kind::emit:
      emit_to_main(shell, "tray-action", action->text);
      break;
    case TrayAction::Kind::route:
      // Bringing the window up may send a pending notification route, so the item's own route goes
      // second and the user's click is what the page hears last.
      show_main_window(shell, tray);
      emit_to_main(shell, "tray-route", action->text);
      break;
  }
}

}  // namespace fq::tray
