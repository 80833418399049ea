/*
 * Checks a route text in order of cost: byte length before parsing, then the shape, then each
 * value, then the screen name. Members other than "screen" may have any name, since only their
 * values are looked at.
 */
#include "tray/screen_route.hpp"

#include <array>
#include <nlohmann/json.hpp>

#include "util/utf8.hpp"

namespace fq::tray {
namespace {

constexpr std::size_t kMaxRouteBytes = 400;
constexpr std::size_t kMaxMembers = 4;
constexpr std::size_t kMaxValueBytes = 300;
constexpr std::array<std::string_view, 7> kScreens = {
    "portfolio", "app", "apps", "accounts", "ignored", "dependencies", "settings"};

}  // namespace

bool route_is_valid(std::string_view text) {
  if (text.size() > kMaxRouteBytes) return false;
  // With exceptions turned off, a text that is not JSON gives a discarded value, which is_object()
  // refuses on the next line.
  const auto route = nlohmann::json::parse(text, nullptr, false);
  if (!route.is_object() || route.size() > kMaxMembers) return false;
  for (const auto& [name, value] : route.items()) {
    if (!value.is_string()) return false;
    const auto& member = value.get_ref<const std::string&>();
    if (member.size() > kMaxValueBytes || util::has_control_character(member)) return false;
  }
  const auto screen = route.find("screen");
  if (screen == route.end()) return false;
  return std::ranges::find(kScreens, screen->get<std::string>()) != kScreens.end();
}

}  // namespace fq::tray
