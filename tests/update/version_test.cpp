/*
 * Pins down how version texts are parsed and ordered. One table compares parse_version with the
 * expected fields or std::nullopt, and a second gives pairs to is_newer_version with the candidate
 * first. The last test covers newer_version_comparator, which takes the running version first and
 * the release second. A text that does not parse makes the comparison false on either side.
 */
#include "update/version.hpp"

#include <gtest/gtest.h>

namespace fq::update {
namespace {

TEST(ParseVersion, ReadsCorePreReleaseAndDropsBuildMetadata) {
  struct Case {
    const char* text;
    std::optional<ParsedVersion> parsed;
  };
  // In the second row the outer spaces, both "v" letters and the leading zeros go, the build part
  // is dropped, and the pre-release splits at its dot into "rc" and "1". In "1.0.0+-x" the hyphen
  // stands after the plus sign, so it starts no pre-release.
  const Case cases[] = {
      {"1.2.3", ParsedVersion{1, 2, 3, {}}},
      {"  vv01.002.3-rc.1+build.7 ", ParsedVersion{1, 2, 3, {"rc", "1"}}},
      {"18446744073709551615.0.0", ParsedVersion{18446744073709551615u, 0, 0, {}}},
      {"1.0.0-a/b", ParsedVersion{1, 0, 0, {"a/b"}}},
      {"1.0.0+-x", ParsedVersion{1, 0, 0, {}}},
      {"18446744073709551616.0.0", std::nullopt},  // past 64 bits
      {"1.2", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"V1.2.3", std::nullopt},  // only a lower-case "v"
      {"1.2.-3", std::nullopt},
      {"1.2.+3", std::nullopt},
      {"1..3", std::nullopt},
      {"1.2.3-", std::nullopt},
      {"1.2.3-rc..1", std::nullopt},
      {"1.2.3-rc.", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(parse_version(entry.text), entry.parsed) << entry.text;
  }
}

TEST(IsNewerVersion, FollowsSemanticVersioningPrecedence) {
  struct Case {
    const char* a;
    const char* b;
    bool newer;
  };
  // With equal cores a release beats its pre-release, and with equal leading identifiers the
  // longer list wins, as "rc.1.1" does over "rc.1".
  const Case cases[] = {
      {"0.8.78", "0.8.77", true},
      {"0.8.77", "0.8.77", false},
      {"0.8.77", "0.8.78", false},
      {"0.9.0", "0.8.99", true},
      {"1.0.0", "0.99.99", true},
      {"1.0.0", "1.0.0-rc.1", true},
      {"1.0.0-rc.1", "1.0.0", false},
      {"1.0.0-rc.2", "1.0.0-rc.10", false},  // numeric identifiers by value
      {"1.0.0-rc.10", "1.0.0-rc.2", true},
      {"1.0.0-beta", "1.0.0-2", true},  // a number is older than a word
      {"1.0.0-beta", "1.0.0-alpha", true},
      {"1.0.0-Beta", "1.0.0-alpha", false},  // byte order: capitals first
      {"1.0.0-rc.1.1", "1.0.0-rc.1", true},
      {"1.0.0-rc.1", "1.0.0-rc.1", false},
      {"v1.2.3", "1.2.2", true},
      {"1.2", "1.1.9", false},
      {"1.2.3", "garbage", false},
      {"1.2.3+7", "1.2.3", false},
      {"01.2.3", "1.2.2", true},
      {"1.0.0-99999999999999999999", "1.0.0-5", true},  // past 64 bits: a word
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(is_newer_version(entry.a, entry.b), entry.newer) << entry.a << " vs " << entry.b;
  }
}

TEST(NewerVersionComparator, AsksWhetherTheReleaseIsNewerThanTheRunningVersion) {
  EXPECT_TRUE(newer_version_comparator("0.8.77", "0.8.78"));
  EXPECT_FALSE(newer_version_comparator("0.8.78", "0.8.77"));
  EXPECT_FALSE(newer_version_comparator("0.8.77", "0.8.77"));
}

}  // namespace
}  // namespace fq::update
