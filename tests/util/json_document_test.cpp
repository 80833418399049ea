/*
 * Checks a JSON reader that reports repeated members, and the two writers that turn values into
 * text. Below the root, an object with a repeat is replaced by a marker that is no longer an
 * object and from which repeated_member gets the name; at the root the last value wins and the
 * names go to repeated_root_members.
 */
#include "util/json_document.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fq::util {
namespace {

TEST(JsonDocument, MarksNestedObjectsThatRepeatAMember) {
  const auto document = parse_json_document(
      R"({"list": [{"a": 1, "b": 2, "a": 3}, {"a": 1}], "inner": {"x": {"y": 1, "y": 2}}})");
  ASSERT_TRUE(document);
  const nlohmann::json& value = document->value;
  EXPECT_EQ(repeated_member(value["list"][0]), "a");
  EXPECT_FALSE(value["list"][0].is_object());
  EXPECT_EQ(value["list"][1], nlohmann::json({{"a", 1}}));
  // Only the object that repeats is marked; its parent stays readable.
  EXPECT_TRUE(value["inner"].is_object());
  EXPECT_EQ(repeated_member(value["inner"]["x"]), "y");
  EXPECT_TRUE(document->repeated_root_members.empty());
}

TEST(JsonDocument, OuterObjectKeepsTheLastOfARepeatedMember) {
  const auto document = parse_json_document(R"({"a": 1, "b": {"c": 2}, "a": 3, "b": 4, "a": 5})");
  ASSERT_TRUE(document);
  EXPECT_EQ(document->value, nlohmann::json({{"a", 5}, {"b", 4}}));
  // Each repeated name is listed once, although "a" occurs three times.
  EXPECT_EQ(document->repeated_root_members, (std::vector<std::string>{"a", "b"}));
}

TEST(JsonDocument, IntegersBeyondSixtyFourBitsStayIntegers) {
  const auto document = parse_json_document(
      R"([18446744073709551615, 99999999999999999999999, -99999999999999999999999, 1e3, 2.5])");
  ASSERT_TRUE(document);
  const nlohmann::json& list = document->value;
  EXPECT_EQ(list[0].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(list[1].is_number_unsigned());
  // Integers out of range are clamped to the nearest 64-bit limit and do not become floating
  // point, as 1e3 does.
  EXPECT_EQ(list[1].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(list[2].is_number_integer());
  EXPECT_EQ(list[2].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
  EXPECT_TRUE(list[3].is_number_float());
  EXPECT_TRUE(list[4].is_number_float());
}

TEST(JsonDocument, RefusesWhatIsNotOneJsonValue) {
  // Text after the value is refused, as are invalid UTF-8 and a number too large for a double.
  for (const char* text : {"", "{", R"({"a": 1} x)", "[1,]", "{\"a\": \"\xff\"}", "1e999", "nul"}) {
    EXPECT_FALSE(parse_json_document(text)) << text;
  }
  EXPECT_TRUE(parse_json_document(" [] "));
  EXPECT_TRUE(parse_json_document("\"text\""));
}

TEST(JsonDocument, CompactAndPrettyText) {
  // The ordered type keeps "b" before "a". The byte refused in parsing is written as the
  // replacement character here, so writing does not fail on it.
  nlohmann::ordered_json value{{"b", nlohmann::ordered_json::array()},
                               {"a", {{"x", -1}, {"t", "\xff"}}}};
  EXPECT_EQ(compact_text(value), "{\"b\":[],\"a\":{\"x\":-1,\"t\":\"\xEF\xBF\xBD\"}}");
  EXPECT_EQ(pretty_text(value),
            "{\n  \"b\": [],\n  \"a\": {\n    \"x\": -1,\n    \"t\": \"\xEF\xBF\xBD\"\n  }\n}");
}

}  // namespace
}  // namespace fq::util
