#include "platform/own_pages.hpp"

#include "config/app_identity.hpp"

namespace fq::platform {
namespace {

std::string own_origin() {
  return std::string(config::kPageScheme) + "://localhost";
}

}  // namespace

std::string own_page_url(std::string_view page) {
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

bool allows_navigation(NavigationRequest request, std::string_view url) {
  return request == NavigationRequest::navigate && asset_key_for_url(url).has_value();
}

}  // namespace fq::platform
