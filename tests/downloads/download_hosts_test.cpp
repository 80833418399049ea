/*
 * Pins which addresses a download may start from or be redirected to, and how an HTTP status code
 * is worded in a message. The address check and the redirect policy are pure questions about
 * strings, so each expectation compares one return value.
 */
#include "downloads/download_hosts.hpp"

#include <gtest/gtest.h>

#include "downloads/http_status.hpp"

namespace fq::downloads {
namespace {

TEST(DownloadHosts, OnlyPlainHttpsToAListedHostIsAllowed) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The host is compared whole and without regard to case, so a listed name inside a longer one
  // does not count. Port 443 may be spelled out, as it is the https default. The backslash row
  // matters because URL parsers disagree on which side of it the host ends.
  const Case cases[] = {
      {"https://github.com/a/b.zip", true},
      {"https://GitHub.com:443/a", true},
      {"https://storage.googleapis.com/x?y=1#z", true},
      {"http://github.com/a", false},
      {"https://user@github.com/a", false},
      {"https://:secret@github.com/a", false},
      {"https://github.com:8443/a", false},
      {"https://evilgithub.com/a", false},
      {"https://github.com.evil.example/a", false},
      {"https://sub.github.com/a", false},
      {"https:///a", false},
      {"https://github.com\\@evil.example/a", false},
      {"not an address", false},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(is_allowed_download_url(entry.url), entry.allowed) << entry.url;
  }
}

TEST(DownloadHosts, RedirectsStayOnTheListForAtMostEightHops) {
  // The length of the list decides: eight earlier addresses still pass and nine do not, although
  // the address itself is allowed both times.
  const std::vector<std::string> eight(8, "https://github.com/a");
  const std::vector<std::string> nine(9, "https://github.com/a");
  EXPECT_EQ(download_redirect_policy("https://github.com/b", eight), std::nullopt);
  EXPECT_EQ(download_redirect_policy("https://github.com/b", nine), "too many redirects");
  // One earlier address keeps the hop limit out of play. A listed host over plain http gets the
  // same message as a foreign one.
  for (const char* outside : {"https://elsewhere.example/a", "http://github.com/a"}) {
    EXPECT_EQ(download_redirect_policy(outside, {"https://github.com/a"}),
              "redirect to a host outside the download list")
        << outside;
  }
}

TEST(HttpStatus, AnswersTheStandardPhraseOrSaysItIsUnknown) {
  EXPECT_EQ(status_text(404), "404 Not Found");
  EXPECT_EQ(status_text(503), "503 Service Unavailable");
  EXPECT_EQ(status_text(599), "599 <unknown status code>");
  // A code below 100 is padded to three digits, so 42 reads 042.
  EXPECT_EQ(status_text(42), "042 <unknown status code>");
}

}  // namespace
}  // namespace fq::downloads
