/*
 * Decides whether a command call comes from the main window showing one of the program's own
 * pages, and also checks job ids and hands out the saved-state lock. ensure_main_page reads the
 * address and the label from the caller, then passes the address to is_app_page_url, which takes
 * it apart with libcurl's URL parser. Refusals and shell failures both leave as command errors.
 */
#include "commands/guard.hpp"

#include <curl/curl.h>

#include <memory>

#include "commands/command_error.hpp"
#include "config/app_identity.hpp"

namespace fq::commands {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// Gives none both for a part the URL lacks and for a failed read. libcurl allocates the text, so
// CurlText frees it with curl_free after the copy is made.
std::optional<std::string> url_part(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, flags) != CURLUE_OK) return std::nullopt;
  const CurlText text(raw);
  return std::string(text.get());
}

std::string ascii_lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Parsers disagree on backslashes, blanks and control characters inside URLs; none of our own
// page addresses holds one, so they are refused before parsing.
bool has_ambiguous_characters(std::string_view url) {
  for (const char c : url) {
    // Where char is signed, bytes from 0x80 up are negative and would count as blanks without this
    // cast. A zero byte is refused, so c_str() below cannot cut the address short.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || byte <= 0x20 || byte == 0x7f) return true;
  }
  return false;
}

}  // namespace

bool is_app_page_url(std::string_view url) {
  if (has_ambiguous_characters(url)) return false;
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return false;
  const std::string text(url);
  // Without this flag libcurl refuses schemes it does not support itself, which would include a
  // custom page scheme.
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK) {
    return false;
  }
  if (url_part(parsed.get(), CURLUPART_USER) || url_part(parsed.get(), CURLUPART_PASSWORD)) {
    return false;
  }
  const auto scheme = url_part(parsed.get(), CURLUPART_SCHEME);
  const auto host = url_part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host) return false;
  const std::string lower_scheme = ascii_lower(*scheme);
  const std::string lower_host = ascii_lower(*host);

  const std::string own_scheme(config::kPageScheme);
  const bool own_origin = lower_scheme == own_scheme && lower_host == "localhost";
  const bool web_origin = (lower_scheme == "http" || lower_scheme == "https") &&
                          lower_host == own_scheme + ".localhost";
  if (!own_origin && !web_origin) return false;

  // The flag hides a port equal to the scheme's default: "http" with ":80" passes and with ":8080"
  // fails. A scheme without a known default may have no port at all.
  return !url_part(parsed.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
}

void ensure_main_page(const platform::Caller& caller) {
  std::string url;
  try {
    url = caller.current_url();
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
  const std::string label = caller.label();
  // The window is judged before the page, so a wrong window gets the window message even when its
  // address is wrong too.
  if (label != "main") throw command_error("not allowed from window '" + label + "'");
  if (!is_app_page_url(url)) throw command_error("not allowed from this page");
}

bool check_job_name(std::string_view job) {
  for (const char c : job) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

std::optional<std::string> check_job_id(std::optional<std::string> job) {
  if (job && (job->empty() || job->size() > 64 || !check_job_name(*job))) {
    throw command_error("bad job id");
  }
  return job;
}

util::Locked<workspace::SavedState>::Guard lock_state(AppState& state) {
  return state.saved_state.lock();
}

}  // namespace fq::commands
