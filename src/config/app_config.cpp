/*
 * Keeps the whole start-up configuration as one compile-time constant and hands it out by
 * reference. Nothing is read or allocated at run time, so callers may ask from any thread and keep
 * the reference and its text views for the whole run.
 */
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

// Being constexpr, it needs no start-up initialisation, so static objects in other files can read
// it during theirs.
constexpr AppConfig kAppConfig{
    .main_window =
        {
            .label = kMainWindow,
            .page = "index.html",
            .title = kProductName,
            .width = 1200,
            .height = 780,
            .min_width = 880,
            .min_height = 560,
            .centred = true,
            .visible = false,
            .browser_menus = false,
        },
    .development_url = "http://127.0.0.1:1420/",
    .tool_name = "ferroquill",
    .update_endpoints =
        {
            .stable = "https://updates.ferroquill.dev/desktop/latest.json",
            .beta = "https://updates.ferroquill.dev/desktop/beta/latest.json",
            .dev = "https://updates.ferroquill.dev/desktop/dev/latest.json",
        },
    .updater_pubkey = kUpdaterPublicKey,
};

}  // namespace

// Returns the same object on each call.
const AppConfig& app_config() {
  return kAppConfig;
}

}  // namespace fq::config
