/*
 * Decides whether a link from the page may open in the user's browser, and opens it. The text is
 * parsed first, then held against the allowed scheme and hosts, and only then passed to the shell.
 * Text that is no URL and a URL that is not allowed fail with different messages.
 */
#include "commands/core/external_url.hpp"

#include <algorithm>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "config/external_hosts.hpp"
#include "util/ascii.hpp"

namespace fq::commands {
namespace {

// "scheme:" at the start: what makes a text a URL at all.
std::optional<std::string> scheme_of(std::string_view text) {
  const std::size_t colon = text.find(':');
  // "HTTPS:" gives "https"; ":x", "1a:x" and "a/b:c" give none.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const std::string_view scheme = text.substr(0, colon);
  const auto is_alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!is_alpha(scheme[0])) return std::nullopt;
  for (const char c : scheme) {
    if (!is_alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
      return std::nullopt;
    }
  }
  return util::ascii_lower(std::string(scheme));
}

}  // namespace

std::optional<util::UrlParts> parse_external_url(std::string_view text) {
  const auto scheme = scheme_of(text);
  if (!scheme) return std::nullopt;
  // Carries the scheme alone. With no host filled in it cannot match the list, so the caller
  // reports a link that is not allowed instead of text that is no URL.
  util::UrlParts refused;
  refused.scheme = *scheme;
  if (util::has_ambiguous_url_characters(text)) return refused;
  if (auto parts = util::parse_url(text)) return parts;
  // A web address the parser cannot read is no URL; other schemes ("mailto:") simply have no
  // host we could allow.
  if (*scheme == "https" || *scheme == "http") return std::nullopt;
  return refused;
}

bool is_allowed_external_url(const util::UrlParts& url) {
  if (url.scheme != "https" || url.has_user_info || url.has_port) return false;
  // Whole hosts are compared, so a subdomain of a listed host needs its own entry.
  return std::find(config::kExternalHosts.begin(), config::kExternalHosts.end(), url.host) !=
         config::kExternalHosts.end();
}

void open_external(AppState& state, const std::string& url) {
  const auto parsed = parse_external_url(url);
  if (!parsed) throw command_error("not a URL");
  if (!is_allowed_external_url(*parsed)) {
    throw command_error("only the store consoles and " + std::string(config::kMakerSite) +
                        " open from here");
  }
  try {
    // Opens the parser's text, not the page's, so the browser gets the same address that was
    // checked.
    state.shell->open_url(parsed->text);
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
}

}  // namespace fq::commands
