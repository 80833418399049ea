#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/allocated_bytes.hpp"
#include "support/temp_dir.hpp"
#include "tool/line_owner.hpp"
#include "tool/method_info.hpp"
#include "tool/reader.hpp"
#include "tool/tool_environment.hpp"
#include "tool/tool_error.hpp"
#include "tool/tool_line.hpp"

namespace fq::tool {
namespace {

using nlohmann::json;

TEST(SidecarParts, MethodListTakesEveryElementWithCautiousDefaults) {
  const json methods = json::parse(R"([
    {"method": "apps.list", "title": "Apps", "description": "d", "kind": "account",
     "network": false, "destructive": false, "json": true, "scope": "x"},
    {"method": "only.name"},
    {"method": 7, "title": 1, "network": "no", "destructive": 0, "json": "yes"},
    "not an object"
  ])");
  EXPECT_EQ(parse_method_list(methods),
            (std::vector<MethodInfo>{{"apps.list", "Apps", "d", "account", false, false, true},
                                     {"only.name", "", "", "", true, true, false},
                                     {"", "", "", "", true, true, false},
                                     {"", "", "", "", true, true, false}}));
  EXPECT_TRUE(parse_method_list(json::object()).empty());
}

TEST(SidecarParts, ToolErrorsOfEveryShape) {
  struct Case {
    const char* error;
    std::int64_t code;
    std::string message;
    json data;
  };
  const std::vector<Case> cases = {
      {R"({"code": -32010, "message": "confirm token expired", "data": {"reason": "expired"}})",
       -32010,
       "confirm token expired",
       {{"reason", "expired"}}},
      {R"({"code": 42, "message": "m"})", 42, "m", nullptr},
      {R"({"code": 1.5, "message": "m"})", -32603, "m", nullptr},
      {R"({"code": 9223372036854775807, "message": "m"})", std::numeric_limits<std::int64_t>::max(),
       "m", nullptr},
      {R"({"code": 9223372036854775808, "message": "m"})", -32603, "m", nullptr},
      {R"({"code": "-32000", "message": ["m"], "data": [1]})", -32603, "error", json::array({1})},
      {R"({})", -32603, "error", nullptr},
      {"null", -32603, "error", nullptr},
      {R"("went wrong")", -32603, "error", nullptr},
  };
  for (const Case& c : cases) {
    const auto error = tool_error(json::parse(c.error));
    EXPECT_EQ(error.code(), c.code) << c.error;
    EXPECT_EQ(error.message(), c.message) << c.error;
    EXPECT_EQ(error.data(), c.data) << c.error;
  }
}

constexpr std::size_t kMillion = 1'000'000;

// A reply line of a million values, each as small as JSON allows: the parsed reply stays within
// the figure docs/architecture.md states (128 MiB a million), whatever the values are. Read in
// time too: a list of objects once cost a step for each object before it, hours for these.
TEST(SidecarParts, AMillionValuesStayWithinTheirMemoryCeiling) {
  constexpr std::size_t kCeilingBytes = std::size_t{128} * 1024 * 1024;
  // The reply object, its "id" and the result are the other three.
  constexpr std::size_t kElements = kMillion - 3;
  // The element is a format that may take its index.
  const auto reply_line = [](char open, const char* element, char close) {
    std::string line = R"({"id":2,"result":)";
    line += open;
    std::array<char, 64> text{};
    for (std::size_t i = 0; i < kElements; ++i) {
      if (i > 0) line += ',';
      const int length = std::snprintf(text.data(), text.size(), element, i);
      line.append(text.data(), static_cast<std::size_t>(length));
    }
    return line + close + "}\n";
  };
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"numbers", reply_line('[', "0", ']')},
      {"empty objects", reply_line('[', "{}", ']')},
      {"texts", reply_line('[', "\"abcdefghijklmno\"", ']')},
      {"members", reply_line('{', "\"k%zu\":0", '}')},
  };
  for (const auto& c : cases) {
    const std::size_t before = fq::testing::allocated_bytes();
    const ToolLine read = read_tool_line(c.line, kMillion);
    const std::size_t after = fq::testing::allocated_bytes();
    const std::size_t held = after - std::min(before, after);
    ASSERT_EQ(read.kind, ToolLine::Kind::reply) << c.what;
    EXPECT_EQ(read.message["result"].size(), kElements) << c.what;
    EXPECT_LT(held, kCeilingBytes) << c.what;
  }
}

// Past the most values a line may hold (here a million), a reply fails its request saying so, its
// id read before or after the values; nothing past the bound is kept meanwhile.
TEST(SidecarParts, AReplyOfTooManyValuesBecomesAnErrorForItsRequest) {
  std::string numbers = "[0";
  for (std::size_t i = 1; i < 3 * kMillion; ++i) numbers += ",0";
  numbers += "]";
  for (const std::string& line : {R"({"id":7,"result":)" + numbers + "}",
                                  R"({"result":)" + numbers + R"(,"jsonrpc":"2.0","id":7})"}) {
    const std::size_t before = fq::testing::allocated_bytes();
    const ToolLine read = read_tool_line(line, kMillion);
    const std::size_t after = fq::testing::allocated_bytes();
    EXPECT_LT(after - std::min(before, after), std::size_t{1024} * 1024);
    ASSERT_EQ(read.kind, ToolLine::Kind::reply);
    EXPECT_EQ(read.id, 7u);
    EXPECT_EQ(read.message,
              json({{"error",
                     {{"code", -1}, {"message", "reply too large: more than 1000000 values"}}}}));
  }
  // A progress line past the bound is passed over.
  EXPECT_EQ(
      read_tool_line(R"({"method":"progress","params":{"n":)" + numbers + "}}", kMillion).kind,
      ToolLine::Kind::other);
}

// Told from its top level, a line's owner is the one its full reading gives; where the top level
// leaves room for doubt, the skim says it cannot tell rather than guess.
TEST(SidecarParts, ALinesOwnerToldFromItsTopLevelIsTheOneItsReadingGives) {
  const struct {
    const char* line;
    bool told;
  } cases[] = {
      {R"({"id":5,"result":"x"})", true},
      {R"({"result":[1,{"id":7},"\"id\":8"],"id":5})", true},
      {R"( { "id" : 12 , "x" : [["]\\"], {"}":"{"}] } )", true},
      {R"({"jsonrpc":"2.0","method":"progress","params":{"a":"}\"","requestId":9}})", true},
      {R"({"id":"5","method":"progress","params":{"requestId":4}})", true},
      {R"({"id":null,"method":"progress","params":{"requestId":2,"n":[1]}})", true},
      {R"({"method":"progress","params":{"requestId":"4"}})", true},
      {R"({"method":"progress","params":{}})", true},
      {R"({"method":"progress","params":[3]})", true},
      {R"({"method":"other","params":{"requestId":3}})", true},
      {R"([{"id":1}])", true},
      {"not json at all", true},
      {R"({"id":5,"id":6})", false},
      {R"({"i\u0064":5})", false},
      {R"({"id":-0})", false},
      {R"({"id":1.5})", false},
      {R"({"id":99999999999999999999})", false},
      {R"({"method":"progress","params":{"requestId":1,"requestId":2}})", false},
      {R"({"method":"pro\u0067ress","params":{"requestId":1}})", false},
  };
  for (const auto& c : cases) {
    const std::string line = std::string(c.line) + "\n";
    const std::optional<LineOwner> skimmed = skim_line_owner(line);
    if (!c.told) {
      EXPECT_FALSE(skimmed) << c.line;
      continue;
    }
    ASSERT_TRUE(skimmed) << c.line;
    EXPECT_EQ(*skimmed, owner_of(read_tool_line(line))) << c.line;
  }
}

TEST(SidecarParts, ExitReasonsNameCodeAndSignal) {
  EXPECT_EQ(exit_reason({70, std::nullopt}), "exit code Some(70), signal None");
  EXPECT_EQ(exit_reason({std::nullopt, 9}), "exit code None, signal Some(9)");
  EXPECT_EQ(stop_message("closed", {"a", ""}), "sidecar stopped (closed)\na\n");
}

TEST(SidecarParts, OnlyInstalledToolsAreNamedToTheTool) {
  namespace fs = std::filesystem;
  fq::testing::TempDir data;
  using Environment = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(tool_environment({}), Environment{});
  EXPECT_EQ(tool_environment(data.path()), Environment{});

  // The wrong kinds: a "bin" that is a file, a "chrome" that is a folder.
  fs::create_directories(data / "tools" / "chrome" / "chrome");
  fq::testing::write_file(data / "tools" / "bin", "");
  EXPECT_EQ(tool_environment(data.path()), Environment{});

  fs::remove(data / "tools" / "bin");
  fs::remove(data / "tools" / "chrome" / "chrome");
  fs::create_directories(data / "tools" / "bin");
  fq::testing::write_file(data / "tools" / "chrome" / "chrome", "");
  EXPECT_EQ(tool_environment(data.path()),
            (Environment{{"FERROQUILL_TOOL_PATH", (data / "tools" / "bin").string()},
                         {"FERROQUILL_CHROME", (data / "tools" / "chrome" / "chrome").string()}}));
}

}  // namespace
}  // namespace fq::tool
