#include "commands/args.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace fq::commands {
namespace {

using nlohmann::json;

std::string reason_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const ArgsError& error) {
    return error.what();
  }
  return "(read)";
}

struct Point {
  double x = 0;
};

Point read_point(const json& value) {
  if (!value.is_object()) throw JsonReadError(json_type_mismatch(value, "an object"));
  const auto x = value.find("x");
  if (x == value.end() || !x->is_number()) throw JsonReadError("missing field `x`");
  return {x->get<double>()};
}

TEST(Args, ReadsEachKindAndExplainsEachFailure) {
  const platform::Payload object =
      json{{"t", "text"},  {"b", true},          {"n", 2},          {"f", 1.5},
           {"z", nullptr}, {"list", {"a", "b"}}, {"bad", {"a", 3}}, {"p", {{"x", 4}}}};
  const platform::Payload array = json::array({"t"});
  const platform::Payload bytes = platform::RawBytes{1, 2, 3};
  const auto missing = [](const char* key) {
    return std::string("invalid args `") + key + "` for command `cmd_x`: command cmd_x missing " +
           "required key " + key;
  };
  const auto bytes_reason = [](const char* key) {
    return std::string("invalid args `") + key + "` for command `cmd_x`: command cmd_x expected " +
           "a value for key " + key + " but the IPC call used a bytes payload";
  };
  const auto type = [](const char* key, const char* found, const char* expected) {
    return std::string("invalid args `") + key + "` for command `cmd_x`: invalid type: found " +
           found + ", expected " + expected;
  };

  const Args args("cmd_x", object);
  EXPECT_EQ(args.text("t"), "text");
  EXPECT_EQ(args.boolean("b"), true);
  EXPECT_EQ(args.number("n"), 2.0);
  EXPECT_EQ(args.number("f"), 1.5);
  EXPECT_EQ(args.value("z"), json());
  EXPECT_EQ(args.value("list"), json({"a", "b"}));
  EXPECT_EQ(args.optional_text("t"), "text");
  EXPECT_EQ(args.optional_text("z"), std::nullopt);
  EXPECT_EQ(args.optional_text("absent"), std::nullopt);
  EXPECT_EQ(args.optional_boolean("b"), true);
  EXPECT_EQ(args.optional_boolean("z"), std::nullopt);
  EXPECT_EQ(args.optional_value("z"), std::nullopt);
  EXPECT_EQ(args.optional_value("n"), json(2));
  EXPECT_EQ(args.optional_texts("list"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(args.record("p", read_point).x, 4.0);

  const struct {
    const char* label;
    std::function<void()> read;
    std::string answer;
  } failures[] = {
      {"required text missing", [&] { args.text("absent"); }, missing("absent")},
      {"required text null", [&] { args.text("z"); }, type("z", "null", "a string")},
      {"text given a number", [&] { args.text("n"); }, type("n", "a number", "a string")},
      {"boolean given text", [&] { args.boolean("t"); }, type("t", "a string", "a boolean")},
      {"number given boolean", [&] { args.number("b"); }, type("b", "a boolean", "a number")},
      {"optional text of the wrong type", [&] { args.optional_text("b"); },
       type("b", "a boolean", "a string")},
      {"required value missing", [&] { args.value("absent"); }, missing("absent")},
      {"list with a number", [&] { args.optional_texts("bad"); },
       type("bad", "a number", "a string")},
      {"list given text", [&] { args.optional_texts("t"); },
       type("t", "a string", "an array of strings")},
      {"record reader's own reason", [&] { args.record("t", read_point); },
       type("t", "a string", "an object")},
      {"record missing", [&] { args.record("absent", read_point); }, missing("absent")},
      {"array in place of an object", [&] { Args("cmd_x", array).text("t"); }, missing("t")},
      {"bytes for a required key", [&] { Args("cmd_x", bytes).text("t"); }, bytes_reason("t")},
      {"bytes for an optional key", [&] { Args("cmd_x", bytes).optional_text("t"); },
       bytes_reason("t")},
  };
  for (const auto& failure : failures) {
    EXPECT_EQ(reason_of(failure.read), failure.answer) << failure.label;
  }
  // Optional reads of arguments that are no object are simply absent.
  EXPECT_EQ(Args("cmd_x", array).optional_text("t"), std::nullopt);
  EXPECT_EQ(Args("cmd_x", json(5)).optional_boolean("b"), std::nullopt);
}

}  // namespace
}  // namespace fq::commands
