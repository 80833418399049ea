/*
 * Judges addresses by parsing them and comparing scheme, user information, port and host, and puts
 * every redirect through the same test as a first address.
 */
#include "downloads/download_hosts.hpp"

#include <algorithm>

#include "util/url.hpp"

namespace fq::downloads {

bool is_allowed_download_url(std::string_view url, HostList hosts) {
  if (util::has_ambiguous_url_characters(url)) return false;
  const auto parts = util::parse_url(url);
  return parts && parts->scheme == "https" && !parts->has_user_info && !parts->has_port &&
         std::find(hosts.begin(), hosts.end(), parts->host) != hosts.end();
}

std::string host_or_question_mark(std::string_view url) {
  const auto parts = util::parse_url(url);
  return parts && !parts->host.empty() ? parts->host : "?";
}

std::optional<std::string> download_redirect_policy(std::string_view next,
                                                    const std::vector<std::string>& requested,
                                                    HostList hosts) {
  // The first address counts in `requested`: with 8 redirects allowed, a chain of 9 addresses has
  // used them all, so the next one is refused.
  if (requested.size() > kMaxRedirects) return "too many redirects";
  if (!is_allowed_download_url(next, hosts)) return "redirect to a host outside the download list";
  return std::nullopt;
}

}  // namespace fq::downloads
