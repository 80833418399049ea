#include "config/app_config.hpp"

#include "config/app_identity.hpp"
#include "config/window_labels.hpp"

namespace fq::config {
namespace {

// Our own update-signing key (Ed25519, minisign format). Only the public half is here; the
// secret half never enters the repository.
constexpr std::string_view kUpdaterPublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNzBFMjA0RDZDMUMyMTM5NApSV1NVRThMQjFnVGlj"
    "SDBRdW1xVm1vUjllOW1xQTVZaEFvLzdxZnMrZ21KZXVYS3NmYzlDL05WWQo=";

constexpr AppConfig kAppConfig{
    .product_name = kProductName,
    .executable_name = kExecutableName,
    .version = kVersion,
    .identifier = kAppIdentifier,
    .description = "ferroquill desktop: every game's releases on both stores in one window",
    .authors = "",
    .development_url = "http://127.0.0.1:1420/",
    .frontend_dist = "../dist",
    .bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                     "icons/icon.icns", "icons/icon.ico"},
    .external_binaries = {"binaries/ferroquill"},
    .capabilities = {"main-window", "card-window", "menu-window"},
    .plugins =
        {
            .deep_link_schemes = {kDeepLinkScheme},
            .updater_endpoints = {"https://updates.ferroquill.dev/desktop/latest.json"},
            .updater_pubkey = kUpdaterPublicKey,
            .updater_install_mode = "quiet",
        },
};

}  // namespace

const AppConfig& app_config() {
  return kAppConfig;
}

platform::WindowOptions main_window_options() {
  platform::WindowOptions options;
  options.label = std::string(kMainWindow);
  options.page = "index.html";
  options.title = std::string(kProductName);
  options.width = 1200;
  options.height = 780;
  options.min_width = 880;
  options.min_height = 560;
  options.centred = true;
  options.visible = false;
  options.browser_menus = false;
  return options;
}

}  // namespace fq::config
