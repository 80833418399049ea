/*
 * Turns a list of link texts into at most one action. The event listener checks the whole payload
 * before it hands the list on, and the handler then goes over the list twice, so an "open" link
 * wins over a screen link wherever it stands.
 */
#include "app/deep_links.hpp"

#include <nlohmann/json.hpp>

#include "app/lifetime.hpp"
#include "app/link_folder.hpp"
#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "tray/show_main_window.hpp"
#include "util/json_depth.hpp"
#include "util/link_url.hpp"

namespace fq::app {

void handle_deep_links(commands::AppState& state, const std::vector<std::string>& urls) {
  for (const auto& url : urls) {
    if (auto folder = open_link_folder(url)) {
      tray::show_main_window(*state.shell, state.tray);
      start_add_folder_from_link(state, std::move(*folder));
      return;
    }
  }
  for (const auto& url : urls) {
    if (const auto screen = screen_link(url)) {
      tray::show_main_window(*state.shell, state.tray);
      try {
        state.shell->emit_to(std::string(config::kMainWindow), "deep-link", *screen);
      } catch (const platform::ShellError&) {
        // The page learns nothing; the window is shown all the same.
      }
      return;
    }
  }
}

void on_deep_link_event(commands::AppState& state, const std::string& payload) {
  // Text that does not parse gives a discarded value, which is not an array and so ends here too.
  const auto links = util::parse_json_or_discarded(payload);
  if (!links.is_array()) return;
  std::vector<std::string> urls;
  for (const auto& link : links) {
    // One bad entry drops the whole event. No link has been acted on by then, because the list is
    // handed on only after the loop.
    if (!link.is_string() || !util::read_link_url(link.get_ref<const std::string&>())) return;
    urls.push_back(link.get<std::string>());
  }
  handle_deep_links(state, urls);
}

}  // namespace fq::app
