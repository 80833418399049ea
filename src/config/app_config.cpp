#include "config/app_config.hpp"

#include "config/app_identity.hpp"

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

}  // namespace fq::config
