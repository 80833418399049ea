/*
 * Splits the text key of a store app into platform, account and app, then accepts it only if
 * account and app pass the form checks shared with store targets.
 */
#include "registry/store_app_key.hpp"

#include "registry/store_target.hpp"

namespace fq::registry {

std::variant<StoreAppKey, std::string> parse_store_app_key(std::string_view text) {
  // Platform and account, then everything after the second ':' as the app.
  std::string_view pieces[3];
  std::string_view rest = text;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t colon = rest.find(':');
    pieces[i] = rest.substr(0, colon);
    // Without a colon the rest becomes empty: "ios" gives "ios", "" and "", and fails on the
    // account. Further colons stay in the app, whose form check then refuses them.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  pieces[2] = rest;
  const auto [platform, account, app] = pieces;

  const std::string quoted = "store app key " + std::string(text);
  if (!is_local_id(account)) return quoted + ": bad account id";
  if (platform == "ios" && is_ios_app_id(app)) {
    return StoreAppKey{StorePlatform::ios, std::string(account), std::string(app)};
  }
  if (platform == "android" && is_android_package(app)) {
    return StoreAppKey{StorePlatform::android, std::string(account), std::string(app)};
  }
  return quoted + ": ios:<account>:<app id> or android:<account>:<package>";
}

}  // namespace fq::registry
