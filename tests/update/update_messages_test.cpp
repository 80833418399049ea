/*
 * Pins down two sets of rules with tables of inputs and results: which manifest address belongs to
 * a channel and which addresses are allowed at all, and which message the user gets for an error
 * text. The functions get plain texts and no server is involved.
 */
#include <gtest/gtest.h>

#include "update/update_channel.hpp"
#include "update/update_error_text.hpp"

namespace fq::update {
namespace {

// Names are compared exactly, capitals included, so "Beta" gets the stable manifest. An unknown
// channel is no error.
TEST(UpdateChannel, BetaAndDevHaveTheirOwnManifestEverythingElseTheStableOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"stable", "https://updates.ferroquill.dev/desktop/latest.json"},
      {"beta", "https://updates.ferroquill.dev/desktop/beta/latest.json"},
      {"dev", "https://updates.ferroquill.dev/desktop/dev/latest.json"},
      {"", "https://updates.ferroquill.dev/desktop/latest.json"},
      {"Beta", "https://updates.ferroquill.dev/desktop/latest.json"},
      {"nightly", "https://updates.ferroquill.dev/desktop/latest.json"},
  };
  for (const auto& [channel, endpoint] : cases) {
    EXPECT_EQ(endpoint_for_channel(channel), endpoint) << channel;
    // The addresses the program builds must pass its own rule, so a change to one of the two has
    // to fit the other.
    EXPECT_TRUE(is_allowed_endpoint(endpoint_for_channel(channel))) << channel;
  }
}

// Scheme, host and folder must match as a whole: a host that merely begins with the right name
// fails, and so does "desktopx". A port is refused even if it is the default 443, as are a user
// name and a blank.
TEST(UpdateChannel, EndpointRuleRefusesEveryOtherPlace) {
  for (const char* url : {
           "http://updates.ferroquill.dev/desktop/latest.json",
           "https://updates.ferroquill.dev.evil.example/desktop/latest.json",
           "https://ferroquill.dev/desktop/latest.json",
           "https://updates.ferroquill.dev:443/desktop/latest.json",
           "https://updates.ferroquill.dev:8443/desktop/latest.json",
           "https://user@updates.ferroquill.dev/desktop/latest.json",
           "https://user:pw@updates.ferroquill.dev/desktop/latest.json",
           "https://updates.ferroquill.dev/latest.json",
           "https://updates.ferroquill.dev/desktopx/latest.json",
           "https://updates.ferroquill.dev/desktop/ latest.json",
           "not a url",
       }) {
    EXPECT_FALSE(is_allowed_endpoint(url)) << url;
  }
}

TEST(UpdateErrorText, FirstMatchingRuleInAnyMixOfCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"Signature mismatch", "the update's signature does not match this app's key: not installed"},
      {"signature failed; server said 404",
       "the update's signature does not match this app's key: not installed"},
      {"download: host answered 404 Not Found",
       "no update information on updates.ferroquill.dev yet"},
      {"resource NOT FOUND", "no update information on updates.ferroquill.dev yet"},
      {"No package for PLATFORM linux-x86_64",
       "no update for this system in the latest release yet"},
      {"Connection Refused", "update check failed: Connection Refused"},
      {"S\xC4\xB0GNATURE", "update check failed: S\xC4\xB0GNATURE"},  // dotted capital I
  };
  for (const auto& [error, message] : cases) {
    EXPECT_EQ(update_error_text(error), message) << error;
  }
}

}  // namespace
}  // namespace fq::update
