#pragma once

#include <string_view>

namespace fq::config {

// The update server: every channel's release manifest and package comes from it, and from no
// other host.
inline constexpr std::string_view kUpdateHost = "updates.ferroquill.dev";

// The release manifest of each update channel, all on kUpdateHost.
struct UpdateEndpoints {
  std::string_view stable;  // also for a channel name the program does not know
  std::string_view beta;
  std::string_view dev;
};

// The one window declared up front. Plain values: the shell turns them into its own options.
struct MainWindowConfig {
  std::string_view label;
  std::string_view page;  // a built-in page
  std::string_view title;
  double width;  // logical pixels, on the first start; later starts restore the kept size
  double height;
  double min_width;
  double min_height;
  bool centred;
  bool visible;  // created hidden: start-up shows it unless asked to stay hidden
  bool browser_menus;
};

// The application configuration the program is started with. Every value is a constant; the
// user's own settings live in the saved state.
struct AppConfig {
  MainWindowConfig main_window;
  // The front end's development server, from which only development builds load their pages.
  std::string_view development_url;
  // The command-line tool, shipped in the folder of the program's own executable.
  std::string_view tool_name;
  UpdateEndpoints update_endpoints;
  // Base64 of a minisign public key file (comment line and key line) that update packages are
  // verified against.
  std::string_view updater_pubkey;
};

const AppConfig& app_config();

}  // namespace fq::config
