/*
 * Checks how date texts become Unix seconds and how a manifest's JSON becomes a release.
 * read_release_manifest gets JSON that is already parsed and answers either a release or one error
 * text. Notes, date and package may be absent from a good release; a part that is there in the
 * wrong form makes the whole manifest fail.
 */
#include "update/release_manifest.hpp"

#include <gtest/gtest.h>

#include "update/release_date.hpp"

namespace fq::update {
namespace {

using nlohmann::json;

TEST(ReleaseDate, ReadsRfc3339WithItsOffset) {
  // The offset is taken off to reach UTC: 07:30 at +02:30 is 05:00, and 22:00 on the 13th at
  // -07:00 is 05:00 on the 14th. Fractions of a second are dropped and a small "t" passes. Times
  // before 1970 are negative, and 1900 lies below the 32-bit range, hence the 64-bit type. Days
  // that do not exist, hour 24, an offset without its colon and a trailing blank are refused.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2026-12-14T05:00:00Z", 1797224400},
      {"2026-12-14T07:30:00.123456+02:30", 1797224400},
      {"2026-12-13t22:00:00-07:00", 1797224400},
      {"1969-12-31T23:59:59Z", -1},
      {"1900-01-01T00:00:00Z", -2208988800},
      {"2024-02-29T00:00:00Z", 1709164800},
      {"2023-02-29T00:00:00Z", std::nullopt},
      {"2026-12-14T24:00:00Z", std::nullopt},
      {"2026-12-14T05:00:00", std::nullopt},  // no offset
      {"2026-12-14", std::nullopt},
      {"2026-12-14T05:00:00Z ", std::nullopt},
      {"2026-12-14T05:00:00+0200", std::nullopt},
      {"2026-12-14T05:00:00.Z", std::nullopt},
  };
  for (const auto& [text, seconds] : cases) {
    EXPECT_EQ(unix_seconds_from_rfc3339(text), seconds) << text;
  }
}

TEST(ReleaseManifest, ReadsThisSystemsPackage) {
  // Both packages are complete, so the result shows the choice by system: these tests expect the
  // linux-x86_64 entry.
  const auto read = read_release_manifest(json::parse(R"({
    "version": "0.9.0", "notes": "Faster reads", "pub_date": "2026-12-14T05:00:00Z",
    "platforms": {
      "windows-x86_64": {"url": "https://updates.ferroquill.dev/w.msi", "signature": "w"},
      "linux-x86_64": {"url": "https://updates.ferroquill.dev/l.tar.gz", "signature": "l"}}})"));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().version, "0.9.0");
  EXPECT_EQ(read.value().notes, "Faster reads");
  EXPECT_EQ(read.value().date, 1797224400);
  // Stops here if there is no package, since the next lines dereference it.
  ASSERT_TRUE(read.value().package);
  EXPECT_EQ(read.value().package->url, "https://updates.ferroquill.dev/l.tar.gz");
  EXPECT_EQ(read.value().package->signature, "l");
}

TEST(ReleaseManifest, OptionalPartsMayBeMissingOrNull) {
  // The second manifest has a package for another system only. That is still a good manifest with
  // an empty `package`; saying that there is no update for this system is left to the caller.
  for (const char* text : {R"({"version": "0.9.0"})",
                           R"({"version": "0.9.0", "notes": null, "pub_date": null,
                               "platforms": {"darwin-aarch64": {"url": "u", "signature": "s"}}})"}) {
    const auto read = read_release_manifest(json::parse(text));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().notes, std::nullopt);
    EXPECT_EQ(read.value().date, std::nullopt);
    EXPECT_EQ(read.value().package, std::nullopt);
  }
}

// A version names the install folder, so only what versions are written with passes; and no
// refusal uses a word the user's messages are chosen by unless it means that failure.
TEST(ReleaseManifest, RefusesWhatCannotBeUsed) {
  // "1.0.0-x/../../y" would lead out of the install folder. As for the wording, update_error_text
  // looks for words such as "platform", so the faulty "platforms" value is called a package list;
  // otherwise the user would read that this system has no update yet. The missing signature may
  // say "signature", because the signature message is the right one there.
  const std::pair<const char*, const char*> cases[] = {
      {R"([])", "the release manifest is not an object"},
      {R"({})", "the release manifest names no usable version"},
      {R"({"version": 9})", "the release manifest names no usable version"},
      {R"({"version": "1.0.0-x/../../y"})", "the release manifest names no usable version"},
      {R"({"version": "1.0.0-a b"})", "the release manifest names no usable version"},
      {R"({"version": "1.0"})", "the release manifest names no usable version"},
      {R"({"version": "1.0.0", "notes": 3})", "the release manifest's notes are not a text"},
      {R"({"version": "1.0.0", "pub_date": "yesterday"})",
       "the release manifest's date is not an RFC 3339 date"},
      {R"({"version": "1.0.0", "platforms": []})",
       "the release manifest's package list is not an object"},
      {R"({"version": "1.0.0", "platforms": {"linux-x86_64": "x"}})",
       "the release manifest's package entry is not an object"},
      {R"({"version": "1.0.0", "platforms": {"linux-x86_64": {"signature": "s"}}})",
       "the release manifest's package entry has no url"},
      {R"({"version": "1.0.0", "platforms": {"linux-x86_64": {"url": "u"}}})",
       "the release manifest's package entry has no signature"},
  };
  for (const auto& [text, error] : cases) {
    const auto read = read_release_manifest(json::parse(text));
    // The ASSERT guards the next line, which reads an error that exists only after a failure.
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_EQ(read.error(), error) << text;
  }
}

}  // namespace
}  // namespace fq::update
