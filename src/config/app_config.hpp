#pragma once

#include <array>
#include <string_view>

namespace fq::config {

// The shell's plugin settings, members in ascending byte order of their names.
struct PluginSettings {
  std::array<std::string_view, 1> deep_link_schemes;  // "deep-link"."desktop"."schemes"
  std::array<std::string_view, 1> updater_endpoints;  // "updater"."endpoints"
  // "updater"."pubkey": Base64 of a minisign public key file (comment line and key line).
  std::string_view updater_pubkey;
  std::string_view updater_install_mode;  // "updater"."windows"."installMode"
};

// The application configuration the shell is started with. Every value is a constant; the
// user's own settings live in the saved state.
struct AppConfig {
  std::string_view product_name;
  std::string_view executable_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view description;
  std::string_view authors;
  std::string_view development_url;  // development builds only
  std::string_view frontend_dist;    // relative to the configuration's folder
  std::array<std::string_view, 5> bundle_icons;
  std::array<std::string_view, 1> external_binaries;
  std::array<std::string_view, 3> capabilities;
  PluginSettings plugins;
};

const AppConfig& app_config();

}  // namespace fq::config
