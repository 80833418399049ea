#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fq::tray {

// The menu texts in the page's language.
struct TrayLabels {
  std::string open = "Open ferroquill";
  std::string read_now = "Read the stores now";
  std::string apps = "Apps";
  std::string no_apps = "No apps yet";
  std::string mute = "Mute notifications for 1 hour";
  std::string unmute = "Unmute notifications";
  std::string update = "Check for updates";
  std::string settings = "Settings";
  std::string quit = "Quit ferroquill";
  bool operator==(const TrayLabels&) const = default;
};

struct TrayApp {
  std::string key;  // the app's key in the page's app list
  std::string name;
  std::string state;  // the release state as one line
  bool operator==(const TrayApp&) const = default;
};

// What the main page says the tray should show.
struct TraySummary {
  std::string tooltip;
  std::uint32_t attention = 0;  // apps that need the user; above 0 the icon carries a badge
  bool muted = false;
  std::vector<TrayApp> apps;
  TrayLabels labels;
  bool operator==(const TraySummary&) const = default;
};

}  // namespace fq::tray
