/*
 * Checks what a TokenVerifier accepts and which refusal each kind of bad token gets, then the
 * refusal texts and the reading of a key from hex. Signer and verifier read the same replaceable
 * clock, so a test moves now_seconds between making a token and checking it to set the token's
 * age. A verifier remembers what it has accepted, so a test takes a new one wherever an earlier
 * acceptance must not affect the next check.
 */
#include "confirm/token_verifier.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <numeric>
#include <set>

#include "util/random.hpp"
#include "util/time_text.hpp"

namespace fq::confirm {
namespace {

using nlohmann::json;

// The clock function reads this variable on each call, so a test moves time by assigning to it,
// without installing the clock again.
std::uint64_t now_seconds = 0;
constexpr std::uint64_t kMade = 1765650000;

HandshakeKey key_from(std::uint8_t first) {
  HandshakeKey key{};
  std::iota(key.begin(), key.end(), first);
  return key;
}

const json& covered() {
  static const json params = json::parse(R"({"args":{"track":"beta","rollout":20},
                                             "project":"/home/al/space"})");
  return params;
}

class TokenVerifierTest : public ::testing::Test {
 protected:
  // The clock must be set before the token is made. At kMade the expiry is 1765650060000, whose 13
  // digits the fixed offsets in the tests depend on.
  void SetUp() override {
    now_seconds = kMade;
    util::set_unix_clock([] { return now_seconds; });
    token_ = *make_confirm_token(key_from(0), "release.promote", covered()).token;
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  // The token with its part `index` (0 tag, 1 expiry, 2 nonce, 3 mac) replaced.
  std::string with_part(std::size_t index, const std::string& part) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each pass cuts at the next dot; the text after the last dot is added below the loop, which
    // gives four parts for a made token.
    for (std::size_t dot; (dot = token_.find('.', start)) != std::string::npos; start = dot + 1) {
      parts.push_back(token_.substr(start, dot - start));
    }
    parts.push_back(token_.substr(start));
    parts.at(index) = part;
    return parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
  }

  std::string token_;
};

TEST_F(TokenVerifierTest, RefusesEveryTamperedOrForeignToken) {
  // "fqk1.", 13 digits and a dot fill positions 0 to 18; the nonce takes 19 to 40, a dot 41, and
  // the MAC starts at 42.
  const std::string nonce = token_.substr(19, 22);
  const std::string mac = token_.substr(42);
  std::string flipped_mac = mac;
  // Swapping one letter for another keeps the MAC decodable, so only the comparison can fail. The
  // last character would not do as well: 43 characters carry 258 bits for a 256-bit MAC, so two of
  // its bits hold no data.
  flipped_mac[5] = flipped_mac[5] == 'A' ? 'B' : 'A';
  const std::string other_token =
      *make_confirm_token(key_from(1), "release.promote", covered()).token;
  json float_params = covered();
  // 20.0 equals 20 in value but has no canonical form; the verifier reports that as a mismatch,
  // not as a refusal of its own.
  float_params["args"]["rollout"] = 20.0;

  // Wrong form gives malformed; good form with a MAC that does not fit gives mismatch. An expiry
  // of 01765650060000 has the signed value but still mismatches, so its spelling counts too.
  const struct {
    const char* name;
    std::string method;
    json params;
    json token;
    std::optional<TokenRefusal> refusal;
  } cases[] = {
      {"as made", "release.promote", covered(), token_, std::nullopt},
      {"members reordered", "release.promote",
       json::parse(R"({"project":"/home/al/space","args":{"rollout":20,"track":"beta"}})"), token_,
       std::nullopt},
      {"absent", "release.promote", covered(), nullptr, TokenRefusal::missing},
      {"not text", "release.promote", covered(), 42, TokenRefusal::malformed},
      {"empty", "release.promote", covered(), "", TokenRefusal::malformed},
      {"other tag", "release.promote", covered(), with_part(0, "fqk2"), TokenRefusal::malformed},
      {"three parts", "release.promote", covered(), token_.substr(0, 41), TokenRefusal::malformed},
      {"five parts", "release.promote", covered(), token_ + ".x", TokenRefusal::malformed},
      {"expiry not digits", "release.promote", covered(), with_part(1, "1765650060000x"),
       TokenRefusal::malformed},
      {"expiry too long", "release.promote", covered(), with_part(1, std::string(20, '9')),
       TokenRefusal::malformed},
      {"nonce padded", "release.promote", covered(), with_part(2, nonce + "=="),
       TokenRefusal::malformed},
      {"nonce short", "release.promote", covered(), with_part(2, nonce.substr(1)),
       TokenRefusal::malformed},
      {"mac short", "release.promote", covered(), with_part(3, mac.substr(1)),
       TokenRefusal::malformed},
      {"mac changed", "release.promote", covered(), with_part(3, flipped_mac),
       TokenRefusal::mismatch},
      {"expiry moved", "release.promote", covered(), with_part(1, "1765650070000"),
       TokenRefusal::mismatch},
      {"expiry with a leading zero", "release.promote", covered(), with_part(1, "01765650060000"),
       TokenRefusal::mismatch},
      {"other nonce", "release.promote", covered(), with_part(2, "AAAAAAAAAAAAAAAAAAAAAA"),
       TokenRefusal::mismatch},
      {"other method", "release.halt", covered(), token_, TokenRefusal::mismatch},
      {"other parameters", "release.promote",
       json::parse(R"({"args":{"track":"beta","rollout":100},"project":"/home/al/space"})"), token_,
       TokenRefusal::mismatch},
      {"parameters with a float", "release.promote", float_params, token_, TokenRefusal::mismatch},
      {"made with another key", "release.promote", covered(), other_token, TokenRefusal::mismatch},
  };
  for (const auto& c : cases) {
    // The first two rows both have token_ accepted, so a verifier shared between rows would answer
    // reused for the second.
    TokenVerifier verifier(key_from(0));
    EXPECT_EQ(verifier.check(c.method, c.params, c.token), c.refusal) << c.name;
  }
}

TEST_F(TokenVerifierTest, AcceptsForOneMinuteAndOnlyOnce) {
  TokenVerifier verifier(key_from(0));
  // Exactly the expiry, 1765650060 seconds, which still counts as alive.
  now_seconds = kMade + 60;
  EXPECT_EQ(verifier.check("release.promote", covered(), token_), std::nullopt);
  EXPECT_EQ(verifier.check("release.promote", covered(), token_), TokenRefusal::reused);

  // A second confirmation of the same call has its own nonce.
  now_seconds = kMade;
  // With the clock back at kMade this token has the same expiry as token_, so the nonce is what
  // sets the two apart.
  const std::string again = *make_confirm_token(key_from(0), "release.promote", covered()).token;
  EXPECT_EQ(verifier.check("release.promote", covered(), again), std::nullopt);

  // One second past the expiry. The new verifier has never seen the token, so its refusal can only
  // come from age.
  now_seconds = kMade + 61;
  TokenVerifier fresh(key_from(0));
  EXPECT_EQ(fresh.check("release.promote", covered(), token_), TokenRefusal::expired);
  // Once expired, a spent token stays refused, now for its age.
  EXPECT_EQ(verifier.check("release.promote", covered(), token_), TokenRefusal::expired);
}

TEST_F(TokenVerifierTest, RefusesATokenDatedFurtherAheadThanItLives) {
  // An expiry may not lie too far ahead either, even under a correct MAC. Seen from kMade, a token
  // made at kMade + 4 expires in 64 seconds and passes; one made at kMade + 30 expires in 90 and
  // is refused as expired.
  const struct {
    const char* name;
    std::uint64_t made_at;  // the signer's clock; the verifier's reads kMade
    std::optional<TokenRefusal> refusal;
  } cases[] = {
      {"clocks a few seconds apart", kMade + 4, std::nullopt},
      {"half a minute ahead", kMade + 30, TokenRefusal::expired},
      {"years ahead", kMade + 10ull * 365 * 86400, TokenRefusal::expired},
  };
  for (const auto& c : cases) {
    now_seconds = c.made_at;
    const std::string token = *make_confirm_token(key_from(0), "release.promote", covered()).token;
    now_seconds = kMade;
    TokenVerifier verifier(key_from(0));
    EXPECT_EQ(verifier.check("release.promote", covered(), token), c.refusal) << c.name;
  }
}

TEST(TokenRefusalText, EachRefusalHasItsOwnText) {
  // The set drops duplicates, so five entries mean that no two refusals share a text.
  std::set<std::string_view> texts;
  for (const auto refusal : {TokenRefusal::missing, TokenRefusal::malformed, TokenRefusal::mismatch,
                             TokenRefusal::expired, TokenRefusal::reused}) {
    texts.insert(refusal_text(refusal));
  }
  EXPECT_EQ(texts.size(), 5u);
}

TEST(HandshakeKeyFromHex, ReadsTheHelloFormOnly) {
  HandshakeKey key{};
  util::fill_random(key);
  EXPECT_EQ(handshake_key_from_hex(util::to_hex(key)), key);

  // Bytes 0xa0 to 0xbf each have a letter as their first hex digit, so upper case is certain to
  // change the text.
  std::string upper = util::to_hex(key_from(0xa0));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Upper case, one byte short, one byte long, and the right length with a letter that is not a
  // hex digit.
  for (const std::string& bad :
       {upper, util::to_hex(key).substr(2), util::to_hex(key) + "00", std::string(64, 'g')}) {
    EXPECT_EQ(handshake_key_from_hex(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace fq::confirm
