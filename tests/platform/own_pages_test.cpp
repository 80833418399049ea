#include "platform/own_pages.hpp"

#include <gtest/gtest.h>

namespace fq::platform {
namespace {

TEST(OwnPages, MapsOurAddressesToAssetKeysAndNothingElse) {
  EXPECT_EQ(own_page_url("index.html"), "fqapp://localhost/index.html");
  const struct {
    const char* url;
    std::optional<std::string> key;
  } cases[] = {
      {"fqapp://localhost/index.html", "/index.html"},
      {"fqapp://localhost/assets/main-BDecSFUe.js", "/assets/main-BDecSFUe.js"},
      {"fqapp://localhost/index.html?reset=1#top", "/index.html"},
      {"fqapp://localhost/card.html#x?y", "/card.html"},
      {"fqapp://localhost/", "/"},
      {"fqapp://localhost/a/../index.html", "/a/../index.html"},
      {"fqapp://localhost/%69ndex.html", "/%69ndex.html"},
      {"fqapp://localhost", std::nullopt},
      {"fqapp://localhost:80/index.html", std::nullopt},
      {"fqapp://localhost.evil/index.html", std::nullopt},
      {"fqapp://user@localhost/index.html", std::nullopt},
      {"fqapp://localhost@evil/index.html", std::nullopt},
      {"fqapp://LOCALHOST/index.html", std::nullopt},
      {"fqapp://elsewhere/index.html", std::nullopt},
      {"fqapp:/localhost/index.html", std::nullopt},
      {"http://fqapp.localhost/index.html", std::nullopt},
      {"https://localhost/index.html", std::nullopt},
      {"file:///index.html", std::nullopt},
      {"about:blank", std::nullopt},
      {"ferroquill://localhost/index.html", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(asset_key_for_url(c.url), c.key) << c.url;
}

TEST(OwnPages, OnlyNavigationsToOurPagesPassAndNoPageOpensWindows) {
  const struct {
    const char* url;
    bool navigate;
  } cases[] = {
      {"fqapp://localhost/index.html", true},
      {"fqapp://localhost/index.html#settings", true},
      {"fqapp://localhost/missing.html", true},  // answered with a 404 by the scheme itself
      {"https://example.com/", false},
      {"http://127.0.0.1:1420/", false},
      {"http://127.0.0.1:1420/index.html", false},  // the development server: `make dev` only
      {"http://fqapp.localhost/index.html", false},
      {"file:///home/al/Downloads/report.html", false},
      {"data:text/html,<script>1</script>", false},
      {"javascript:alert(1)", false},
      {"about:blank", false},
      {"fqapp://elsewhere/index.html", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(allows_navigation(NavigationRequest::navigate, c.url), c.navigate) << c.url;
    EXPECT_FALSE(allows_navigation(NavigationRequest::open_new_window, c.url)) << c.url;
  }
}

TEST(OwnPages, TellsTheDevelopmentServerFromLookalikes) {
  const struct {
    const char* url;
    bool dev_server;
  } cases[] = {
      {"http://127.0.0.1:1420/", true},
      {"http://127.0.0.1:1420/index.html?x=1#y", true},
      {"http://127.0.0.1:1420/src/main/main.tsx", true},
      {"http://127.0.0.1:14200/index.html", false},
      {"http://127.0.0.1:142/index.html", false},
      {"http://127.0.0.1:1420.evil.example/", false},
      {"http://127.0.0.1:1420@evil.example/", false},
      {"http://user@127.0.0.1:1420/", false},
      {"https://127.0.0.1:1420/", false},
      {"ws://127.0.0.1:1420/", false},
      {"http://localhost:1420/", false},
      {"http://127.0.0.1/", false},
      {"fqapp://localhost/index.html", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_dev_server_url(c.url), c.dev_server) << c.url;
}

}  // namespace
}  // namespace fq::platform
