/*
 * Guards commands by the window and page they are called from. ensure_window_page reads the
 * caller's address and label, matches the label against the given pattern, and only then has
 * is_app_page_url judge the address.
 */
#include "commands/page_origin.hpp"

#include "commands/command_error.hpp"
#include "config/app_identity.hpp"
#include "config/dev_server.hpp"
#include "config/permission_table.hpp"
#include "platform/own_pages.hpp"
#include "util/url.hpp"

namespace fq::commands {

bool is_app_page_url(std::string_view url) {
  // Tested first, because such an address need not fit the forms required below. When the constant
  // is false, the address is not even compared.
  if (config::kPagesFromDevServer && platform::is_dev_server_url(url)) return true;
  // None of our own page addresses holds a character that parsers read differently.
  if (util::has_ambiguous_url_characters(url)) return false;
  const auto parts = util::parse_url(url);
  if (!parts || parts->has_user_info || parts->has_port) return false;
  const std::string own_scheme(config::kPageScheme);
  const bool own_origin = parts->scheme == own_scheme && parts->host == "localhost";
  const bool web_origin = (parts->scheme == "http" || parts->scheme == "https") &&
                          parts->host == own_scheme + ".localhost";
  return own_origin || web_origin;
}

void ensure_window_page(const platform::Caller& caller, std::string_view window) {
  std::string url;
  try {
    url = caller.current_url();
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
  const std::string label = caller.label();
  if (!config::label_matches(window, label))
    throw command_error("not allowed from window '" + label + "'");
  if (!is_app_page_url(url)) throw command_error("not allowed from this page");
}

}  // namespace fq::commands
