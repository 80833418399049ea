/*
 * Sends addresses through the open_external command of a headless app and checks both the answer
 * and what the shell's opener received, so a refusal that still opened something fails too. An
 * address has to parse first and then pass a check of scheme, host, port and user part. The last
 * test calls these two steps directly, over the configured host list itself.
 */
#include "commands/core/external_url.hpp"

#include <gtest/gtest.h>

#include "config/external_hosts.hpp"
#include "support/headless_app.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using platform::headless::Opened;

// The answer for text that does not parse, such as one without a scheme. Text that parses but may
// not be opened gets kRefused instead.
const json kNotUrl = {{"code", -1}, {"message", "not a URL"}};
const json kRefused = {{"code", -1},
                       {"message", "only the store consoles and ferroquill.dev open from here"}};

TEST(OpenExternal, OpensOnlyHttpsAddressesOfTheListedHosts) {
  // Several rows put a listed name where a loose comparison would find it: in the query, on either
  // side of a backslash, at the front of a longer host or behind an extra label.
  const struct {
    std::string url;
    json answer;           // null: opened
    std::string opened{};  // what the browser is handed, when not the same text
  } cases[] = {
      {"https://play.google.com/console/u/0/developers?x=1#top", nullptr},
      {"https://appstoreconnect.apple.com/apps", nullptr},
      {"https://developer.apple.com/", nullptr},
      {"https://developer.android.com/games", nullptr},
      {"https://console.cloud.google.com/iam-admin", nullptr},
      {"https://ffmpeg.org/download.html", nullptr},
      {"https://git-scm.com/", nullptr},
      {"https://googlechromelabs.github.io/chrome-for-testing/", nullptr},
      {"https://ferroquill.dev/docs", nullptr},
      {"https://github.com/ferroquill/desktop/issues", nullptr},
      // Written back by the parser: host in lower case, default port and empty path settled.
      {"HTTPS://Play.Google.COM:443", nullptr, "https://play.google.com/"},
      {"https://play.google.com/caf\xC3\xA9", nullptr, "https://play.google.com/caf%c3%a9"},
      {"http://play.google.com/", kRefused},
      {"https://play.google.com:8443/", kRefused},
      {"https://user@play.google.com/", kRefused},
      {"https://user:pw@play.google.com/", kRefused},
      {"https://:pw@play.google.com/", kRefused},
      {"https://evil.play.google.com/", kRefused},
      {"https://play.google.com.evil.example/", kRefused},
      {"https://play.google.com./", kRefused},
      {"https://evil.example/?https://play.google.com/", kRefused},
      {"https://evil.example\\@play.google.com/", kRefused},
      {"https://play.google.com\\@evil.example/", kRefused},
      {"https://play.google.com/ x", kRefused},
      {" https://play.google.com/", kNotUrl},
      {"mailto:someone@ferroquill.dev", kRefused},
      {"file:///etc/passwd", kRefused},
      {"javascript:alert(1)", kRefused},
      {"fqapp://localhost/index.html", kRefused},
      {"play.google.com/console", kNotUrl},
      {"not a url", kNotUrl},
      {"", kNotUrl},
      {"https://", kNotUrl},
      {"https://exa mple.com", kRefused},
  };
  for (const auto& c : cases) {
    // A new app for each row, so opened() holds nothing from an earlier address.
    testing::HeadlessApp app;
    const auto answer = app.call("main", "open_external", json{{"url", c.url}});
    EXPECT_EQ(answer.ok, c.answer.is_null()) << c.url;
    EXPECT_EQ(answer.value, c.answer) << c.url;
    const auto opened = app.shell->opened();
    if (c.answer.is_null()) {
      // An empty `opened` means the browser gets the url's own text; the row with capitals and
      // port 443 expects the rewritten form instead.
      const std::string expected = c.opened.empty() ? c.url : c.opened;
      EXPECT_EQ(opened, (std::vector<Opened>{{Opened::Kind::url, expected}})) << c.url;
    } else {
      EXPECT_TRUE(opened.empty()) << c.url;
    }
  }
}

TEST(OpenExternal, AnswersTheOpenersFailure) {
  testing::HeadlessApp app;
  app.shell->fail_opener("no default browser");
  // This host passes the check, so the error comes from the opener, and its text is passed on
  // unchanged with code -1.
  EXPECT_EQ(app.call("main", "open_external", json{{"url", "https://github.com/"}}).value,
            json({{"code", -1}, {"message", "no default browser"}}));
}

TEST(ExternalUrl, TheCheckServesOtherCallersToo) {
  // The card's "external" action parses and checks the same way.
  for (const auto host : config::kExternalHosts) {
    const auto url = parse_external_url("https://" + std::string(host) + "/x");
    // Stops the test on a failed parse, because the next line dereferences the optional.
    ASSERT_TRUE(url) << host;
    EXPECT_TRUE(is_allowed_external_url(*url)) << host;
  }
  EXPECT_EQ(parse_external_url("no scheme here"), std::nullopt);
  // Port 444 does not stop the parse, so it is the check that refuses it, although the host is
  // listed.
  EXPECT_FALSE(is_allowed_external_url(*parse_external_url("https://github.com:444/")));
}

}  // namespace
}  // namespace fq::commands
