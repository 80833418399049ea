/*
 * Reads a link's text into a folder path or a screen name and acts on neither. Both readers parse
 * with read_link_url and insist on the program's scheme. The folder reader then refuses each URL
 * part it has no use for, while the screen reader looks at the host alone and passes over path,
 * query and fragment.
 */
#include "app/deep_link_reading.hpp"

#include <algorithm>
#include <array>

#include "config/app_identity.hpp"
#include "util/link_url.hpp"
#include "util/utf8.hpp"

namespace fq::app {
namespace {

constexpr std::size_t kMaxFolderBytes = 4096;
constexpr std::array<std::string_view, 6> kScreens = {"portfolio", "apps",         "accounts",
                                                      "ignored",   "dependencies", "settings"};

// Compares whole parts between slashes: "/a/../b" is caught at its "..", while "/a/..b" passes,
// since "..b" is an ordinary name.
bool has_dot_part(std::string_view path) {
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part == "." || part == "..") return true;
    // The last part has just been checked. Going on would add 1 to npos, which wraps to 0, so
    // nothing would be removed and the loop would not end.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return false;
}

}  // namespace

std::optional<std::string> open_link_folder(std::string_view text) {
  const auto url = util::read_link_url(text);
  if (!url || url->scheme != config::kDeepLinkScheme || url->host != "open") return std::nullopt;
  if (url->has_user_info || url->has_port) return std::nullopt;
  if (!url->path.empty() && url->path != "/") return std::nullopt;
  if (url->fragment) return std::nullopt;
  const auto pairs = util::form_pairs(url->query.value_or(""));
  // A second pair of any name refuses the link, so a repeated "path" never leaves a choice between
  // two folders.
  if (pairs.size() != 1 || pairs[0].first != "path") return std::nullopt;
  const std::string& folder = pairs[0].second;
  if (folder.empty() || folder.size() > kMaxFolderBytes) return std::nullopt;
  if (util::has_control_character(folder) || util::has_direction_or_hidden_character(folder))
    return std::nullopt;
  if (!folder.starts_with('/') || has_dot_part(folder)) return std::nullopt;
  return folder;
}

std::optional<std::string> screen_link(std::string_view text) {
  const auto url = util::read_link_url(text);
  if (!url || url->scheme != config::kDeepLinkScheme || !url->host) return std::nullopt;
  const auto screen = std::find(kScreens.begin(), kScreens.end(), *url->host);
  if (screen == kScreens.end()) return std::nullopt;
  return std::string(*screen);
}

}  // namespace fq::app
