/*
 * Checks who may call a command and how refusals are written. A caller passes only if its window
 * has the right label and shows one of the app's own pages; job ids must be short plain names.
 * Failures are thrown as CommandError, whose message and code are compared here, along with the
 * JSON made from it.
 */
#include "commands/guard.hpp"

#include <gtest/gtest.h>

#include "commands/command_error.hpp"
#include "support/fake_caller.hpp"

namespace fq::commands {
namespace {

using fq::testing::FakeCaller;

// The custom scheme goes with the host "localhost" and the web schemes with "fqapp.localhost";
// swapping them is refused. Port 443 is the https default and so changes nothing, while 8080 makes
// another origin. User names, backslashes and spaces are refused even where the host looks right.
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

// The "card" case shows one of the app's own pages and is still refused, so the right page does
// not make up for the wrong window. A window without a URL counts as gone.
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
      // Reached only when nothing was thrown, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "allowed: " << c.label;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message(), c.refusal);
      EXPECT_EQ(error.code(), -1);
    }
  }
}

TEST(JobId, AllowsOnlyShortPlainNames) {
  EXPECT_EQ(check_job_id(std::nullopt), std::nullopt);
  EXPECT_EQ(check_job_id(std::string(64, 'a')), std::string(64, 'a'));
  EXPECT_EQ(check_job_id("read:ios_1.x-2"), "read:ios_1.x-2");
  // These are one byte over the limit of 64, empty, or contain a space, a slash or a byte beyond
  // ASCII.
  for (const std::string& bad : {std::string(65, 'a'), std::string(), std::string("a b"),
                                 std::string("a/b"), std::string("caf\xC3\xA9")}) {
    try {
      check_job_id(bad);
      ADD_FAILURE() << bad;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message(), "bad job id");
    }
  }
  EXPECT_TRUE(check_job_name(""));
}

TEST(CommandErrorJson, ListsMembersInByteOrderAndLeavesOutNullData) {
  EXPECT_EQ(write_command_error(command_error("unknown project")).dump(),
            R"({"code":-1,"message":"unknown project"})");
  // "data" sorts between "code" and "message"; without data the member is left out, not written as
  // null.
  EXPECT_EQ(write_command_error(CommandError("busy", -32001, {{"retry", 3}})).dump(),
            R"({"code":-32001,"data":{"retry":3},"message":"busy"})");
  EXPECT_EQ(command_error_from(std::runtime_error("no opener")).message(), "no opener");
}

}  // namespace
}  // namespace fq::commands
