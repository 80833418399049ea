#include "util/to_ordered_json.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/allocated_bytes.hpp"

namespace fq::util {
namespace {

using nlohmann::json;

// The carried value writes the same text as the source: members in the source's order, every
// kind of value as it was.
TEST(ToOrderedJson, WritesTheSameTextAsTheSource) {
  const json values[] = {
      nullptr,
      true,
      -7,
      18446744073709551615u,
      0.5,
      "text",
      json::array(),
      json::object(),
      json::parse(R"({"zeta":[1,{"b":2,"a":[null,false]}],"alpha":{"\u00e9":"x","e":"y"},"m":""})"),
  };
  for (const json& value : values) {
    json source = value;
    EXPECT_EQ(to_ordered_json(std::move(source)).dump(), value.dump()) << value;
  }
}

// Taken apart as it is carried over: a big value is held once, in its new form, never beside a
// whole copy of its texts.
TEST(ToOrderedJson, MovesTheTextsInsteadOfCopyingThem) {
  json source = json::array();
  for (int i = 0; i < 64; ++i) source.push_back({{"text", std::string(64 * 1024, 'a' + i % 26)}});
  const std::size_t before = testing::allocated_bytes();
  const nlohmann::ordered_json carried = to_ordered_json(std::move(source));
  const std::size_t after = testing::allocated_bytes();
  ASSERT_EQ(carried.size(), 64u);
  EXPECT_EQ(carried[63]["text"].get_ref<const std::string&>().size(), 64u * 1024);
  // The texts' four mebibytes moved; only the lists and objects are new.
  EXPECT_LT(after - std::min(before, after), std::size_t{64} * 1024);
}

}  // namespace
}  // namespace fq::util
