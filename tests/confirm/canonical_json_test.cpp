#include "confirm/canonical_json.hpp"

#include <gtest/gtest.h>

namespace fq::confirm {
namespace {

using nlohmann::json;

// Inputs are JSON texts as the pages and the tool send them, so numbers keep the type the parser
// gives them (integer, unsigned or floating point).
TEST(CanonicalJson, WritesKnownAnswers) {
  const struct {
    const char* input;
    const char* canonical;
  } cases[] = {
      {R"(null)", "null"},
      {R"( [ true , false ] )", "[true,false]"},
      {R"({})", "{}"},
      {R"([])", "[]"},
      {R"({ "b" : 1, "a" : 2, "aa" : 3 })", R"({"a":2,"aa":3,"b":1})"},
      {R"({"z":{"y":1,"x":[{"b":1,"a":{"d":[],"c":{}}}]},"a":[]})",
       R"({"a":[],"z":{"x":[{"a":{"c":{},"d":[]},"b":1}],"y":1}})"},
      // U+1F600 is written with surrogate units (0xD83D...), which sort before U+FB01 (0xFB01)
      // though its code point and its UTF-8 bytes are greater; U+00E9 sorts before both.
      {R"({"\ufb01le":1,"\ud83d\ude00":2,"\u00e9":3})",
       "{\"\u00e9\":3,\"\U0001F600\":2,\"\uFB01le\":1}"},
      {R"({"\uffff":1,"\ud800\udc00":2,"\ud7ff":3})",
       "{\"\uD7FF\":3,\"\U00010000\":2,\"\uFFFF\":1}"},
      {R"(9007199254740991)", "9007199254740991"},
      {R"(-9007199254740991)", "-9007199254740991"},
      {R"([0,-0,-1,42])", "[0,0,-1,42]"},
      {R"("line\nfeed\ttab\"quote\\back\u001fus\b\f\r\u0000\u007f/\u00e9\ud83d\ude80")",
       "\"line\\nfeed\\ttab\\\"quote\\\\back\\u001fus\\b\\f\\r\\u0000\x7f/\u00e9\U0001F680\""},
      {R"({"a\"b\n":"\u0001"})", R"({"a\"b\n":"\u0001"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(canonical_json(json::parse(c.input)), std::optional<std::string>(c.canonical))
        << c.input;
  }
}

TEST(CanonicalJson, RefusesEveryNumberThatIsNotASafeInteger) {
  const char* cases[] = {
      "9007199254740992",
      "-9007199254740992",
      "18446744073709551615",
      "-9223372036854775808",
      "1.0",
      "0.5",
      "1e2",
      R"([1, [2, [3, {"deep": [4, 2.5]}]]])",
      R"({"a": 1, "z": {"b": 9007199254740992}})",
  };
  for (const char* input : cases) {
    EXPECT_EQ(canonical_json(json::parse(input)), std::nullopt) << input;
  }
  EXPECT_EQ(kOnlySafeIntegers, "canonical: only safe integers are allowed as numbers");
}

TEST(CanonicalJson, MemberOrderOfTheInputDoesNotMatter) {
  const json built = {{"project", "/home/al/space"},
                      {"args", {{"track", "beta"}, {"rollout", 20}}}};
  nlohmann::ordered_json reversed;
  reversed["project"] = "/home/al/space";
  reversed["args"]["track"] = "beta";
  reversed["args"]["rollout"] = 20;
  EXPECT_EQ(canonical_json(built), canonical_json(json::parse(reversed.dump())));
  EXPECT_EQ(canonical_json(built),
            R"({"args":{"rollout":20,"track":"beta"},"project":"/home/al/space"})");
}

// Values built inside the program (a file name, say) may hold bytes that are not UTF-8; they
// are written as they are, never thrown on, and keys holding them still get one fixed order.
TEST(CanonicalJson, TextThatIsNotUtf8IsWrittenAsItIs) {
  const json value = {{"\xff", "x\xfe"}, {"a", 1}, {"\xc3", 2}};
  EXPECT_EQ(canonical_json(value), "{\"a\":1,\"\xc3\":2,\"\xff\":\"x\xfe\"}");
}

}  // namespace
}  // namespace fq::confirm
