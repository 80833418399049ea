#include "update/update_channel.hpp"

#include <string>

#include "config/app_config.hpp"
#include "util/url.hpp"

namespace fq::update {

std::string_view endpoint_for_channel(std::string_view channel) {
  const auto& endpoints = config::app_config().update_endpoints;
  if (channel == "beta") return endpoints.beta;
  if (channel == "dev") return endpoints.dev;
  return endpoints.stable;
}

bool is_allowed_endpoint(std::string_view url) {
  if (util::has_ambiguous_url_characters(url)) return false;
  const auto parts = util::parse_url(url);
  // The written prefix also refuses what the parser forgives: an explicit default port, an
  // empty user part, a host in capitals.
  const std::string prefix = "https://" + std::string(config::kUpdateHost) + "/desktop/";
  return parts && parts->scheme == "https" && parts->host == config::kUpdateHost &&
         !parts->has_user_info && !parts->has_port && url.starts_with(prefix);
}

}  // namespace fq::update
