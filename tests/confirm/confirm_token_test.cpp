/*
 * Checks how confirm tokens are signed and made: one fixed signature, the shape and lifetime of
 * fresh tokens, and two cases in which no token is made. The fixture replaces the process-wide
 * clock with a constant, so expiries are exact numbers; one test runs on the real clock instead
 * and brackets the result. A fresh token is also passed to a TokenVerifier with the same key,
 * which ties signing to checking.
 */
#include "confirm/confirm_token.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "confirm/canonical_json.hpp"
#include "confirm/token_verifier.hpp"
#include "util/time_text.hpp"

namespace fq::confirm {
namespace {

using nlohmann::json;

constexpr std::uint64_t kNow = 1765650000;  // 2025-12-13T18:20:00Z

HandshakeKey counting_key() {
  HandshakeKey key{};
  std::iota(key.begin(), key.end(), std::uint8_t{0});
  return key;
}

json listing_params() {
  return json::parse(R"({"project":"/home/al/games/space",
      "args":{"title":"Space \ud83d\ude80","locale":"en-US","\ufb01le":1,"\ud83d\ude00":2}})");
}

class ConfirmToken : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is shared by the whole process, so TearDown has to undo this; ConfirmTokenExpiry
    // below relies on the real one.
    util::set_unix_clock([] { return kNow; });
  }
  void TearDown() override { util::set_unix_clock(nullptr); }
};

// Computed independently (a separate HMAC-SHA-256 and canonical writer) from key bytes 0..31,
// nonce bytes 0xa0..0xaf and the expiry of a token made at kNow.
TEST_F(ConfirmToken, SignsTheKnownAnswer) {
  TokenNonce nonce{};
  std::iota(nonce.begin(), nonce.end(), std::uint8_t{0xa0});
  EXPECT_EQ(sign_confirm_token(counting_key(), "listing.update", listing_params(),
                               kNow * 1000 + 60000, nonce),
            "fqk1.1765650060000.oKGio6SlpqeoqaqrrK2urw."
            "7v2laZNmZDjcTfoTmMt-xSYWigyuSyaRxSD_Tx3cqd0");
}

TEST_F(ConfirmToken, LivesAMinuteWithAFreshNonceEachTime) {
  const auto first = make_confirm_token(counting_key(), "listing.update", listing_params());
  const auto second = make_confirm_token(counting_key(), "listing.update", listing_params());
  ASSERT_TRUE(first.token && second.token) << first.failure;
  EXPECT_EQ(first.failure, "");
  // 19 characters of tag, expiry and dots, 22 for a 16-byte nonce, a dot, and 43 for a 32-byte MAC
  // in unpadded base64url: 85 in all.
  ASSERT_EQ(first.token->size(), std::string("fqk1.1765650060000.").size() + 22 + 1 + 43);
  EXPECT_EQ(first.token->substr(0, 19), "fqk1.1765650060000.");
  EXPECT_EQ(second.token->substr(0, 19), "fqk1.1765650060000.");
  // Same expiry, different nonce, hence a different MAC.
  EXPECT_NE(first.token->substr(19, 22), second.token->substr(19, 22));
  EXPECT_NE(first.token->substr(42), second.token->substr(42));

  TokenVerifier verifier(counting_key());
  EXPECT_EQ(verifier.check("listing.update", listing_params(), *first.token), std::nullopt);
}

TEST(ConfirmTokenExpiry, IsAMinuteAfterTheClocksMillisecond) {
  // Readings on both sides of the call bound the one taken inside it, so the test holds however
  // slow the call is.
  const std::uint64_t before = util::unix_millis_now();
  const auto made = make_confirm_token(counting_key(), "listing.update", listing_params());
  const std::uint64_t after = util::unix_millis_now();
  ASSERT_TRUE(made.token) << made.failure;
  const std::string& token = *made.token;
  const std::uint64_t expiry = std::stoull(token.substr(5, token.find('.', 5) - 5));
  EXPECT_GE(expiry, before + 60000);
  EXPECT_LE(expiry, after + 60000);
}

TEST_F(ConfirmToken, MakesNoTokenForFloatsOrAClockBefore1970) {
  // 1.0 is held as floating point, so it is refused although its value is whole.
  const auto with_float = make_confirm_token(counting_key(), "prices.set", {{"price", 1.0}});
  EXPECT_EQ(with_float.token, std::nullopt);
  EXPECT_EQ(with_float.failure, kOnlySafeIntegers);

  // A reading of 0 counts as a clock before 1970: no token is made, though 60000 would be a
  // representable expiry.
  util::set_unix_clock([]() -> std::uint64_t { return 0; });
  const auto early = make_confirm_token(counting_key(), "prices.set", json::object());
  EXPECT_EQ(early.token, std::nullopt);
  EXPECT_EQ(early.failure, "second time provided was later than self");
}

}  // namespace
}  // namespace fq::confirm
