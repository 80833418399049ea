/*
 * Runs two tables of cases through the page check and the window check that guard commands. The
 * first asks is_app_page_url about single addresses. The second gives ensure_window_page a fake
 * caller with a window label and a page address, and expects either no exception or a CommandError
 * with a fixed text and code -1.
 */
#include "commands/page_origin.hpp"

#include <gtest/gtest.h>

#include "commands/command_error.hpp"
#include "support/fake_caller.hpp"

namespace fq::commands {
namespace {

using fq::testing::FakeCaller;

// Each host goes with its own scheme: fqapp needs localhost, http and https need fqapp.localhost,
// so swapping the two is refused. Letter case does not matter, and https may spell out its default
// port 443, but 8080 or a user name before the host turns the same address into a foreign one.
TEST(AppPageUrl, AcceptsOnlyOurTwoOrigins) {
  const struct {
    const char* url;
    bool ours;
  } cases[] = {
      {"fqapp://localhost/index.html", true},
      {"fqapp://localhost/x?y=1#z", true},
      {"FQAPP://LOCALHOST/", true},
      {"https://fqapp.localhost/index.html", true},
      {"https://fqapp.localhost:443/index.html", true},
      {"http://fqapp.localhost/", true},
      {"http://fqapp.localhost:8080/", false},
      {"fqapp://localhost:1/", false},
      {"https://user@fqapp.localhost/", false},
      {"https://user:pw@fqapp.localhost/", false},
      {"https://evil.example/", false},
      {"https://fqapp.localhost.evil.example/", false},
      {"ftp://fqapp.localhost/", false},
      {"fqapp://fqapp.localhost/", false},
      {"https://localhost/", false},
      // The development server's pages are ours only in `make dev`'s build, never in this one.
      {"http://127.0.0.1:1420/index.html", false},
      {"http://127.0.0.1:1420/", false},
      {"ferroquill://localhost/", false},
      {"https://fqapp.localhost\\@evil.example/", false},
      {"https:\\\\fqapp.localhost\\", false},
      {"https://fqapp.localhost /", false},
      {"about:blank", false},
      {"", false},
      {"not a url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_app_page_url(c.url), c.ours) << c.url;
}

TEST(EnsureWindowPage, ChecksWindowThenPage) {
  const struct {
    const char* label;
    std::optional<std::string> url;
    const char* refusal;  // nullptr: allowed
  } cases[] = {
      {"main", "fqapp://localhost/index.html", nullptr},
      {"card", "fqapp://localhost/card.html", "not allowed from window 'card'"},
      {"main", "https://evil.example/", "not allowed from this page"},
      {"main", std::nullopt, "window is gone"},
  };
  for (const auto& c : cases) {
    const FakeCaller caller(c.label, c.url);
    if (!c.refusal) {
      EXPECT_NO_THROW(ensure_window_page(caller, "main"));
      continue;
    }
    try {
      ensure_window_page(caller, "main");
      // Reached only when nothing was thrown; without it a wrongly allowed caller would pass its
      // row unnoticed.
      ADD_FAILURE() << "allowed: " << c.label;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message(), c.refusal);
      EXPECT_EQ(error.code(), -1);
    }
  }
}

}  // namespace
}  // namespace fq::commands
