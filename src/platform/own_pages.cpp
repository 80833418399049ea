#include "platform/own_pages.hpp"

#include "config/app_config.hpp"
#include "config/app_identity.hpp"
#include "config/dev_server.hpp"

namespace fq::platform {
namespace {

std::string own_origin() {
  return std::string(config::kPageScheme) + "://localhost";
}

}  // namespace

std::string own_page_url(std::string_view page) {
  if (config::kPagesFromDevServer) {
    return std::string(config::app_config().development_url) + std::string(page);
  }
  return own_origin() + "/" + std::string(page);
}

std::optional<std::string> asset_key_for_url(std::string_view url) {
  // The web view writes our addresses in this one form: a scheme it does not know keeps host
  // and path as they were, so anything else is not one of ours.
  const std::string origin = own_origin();
  if (!url.starts_with(origin)) return std::nullopt;
  std::string_view path = url.substr(origin.size());
  if (!path.starts_with('/')) return std::nullopt;
  path = path.substr(0, path.find_first_of("?#"));
  return std::string(path);
}

bool is_dev_server_url(std::string_view url) {
  // The configured address ends with the "/" after the port, so the prefix fixes scheme, host
  // and port, and leaves no room for user info.
  return url.starts_with(config::app_config().development_url);
}

bool allows_navigation(NavigationRequest request, std::string_view url) {
  if (request != NavigationRequest::navigate) return false;
  return asset_key_for_url(url).has_value() ||
         (config::kPagesFromDevServer && is_dev_server_url(url));
}

}  // namespace fq::platform
