#include "commands/cache/cache_commands.hpp"

#include <gtest/gtest.h>

#include "support/data_folder_app.hpp"
#include "support/fixed_time.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using fq::testing::DataFolderApp;
using nlohmann::json;
using platform::headless::Opened;

using testing::kNowText;

class CacheCommands : public ::testing::Test {
 protected:
  void put(const std::string& project, const std::string& method, const json& params,
           const json& value) {
    ASSERT_EQ(cache::cache_put_read(program_.app.state.reads_cache, project, method, params, value,
                                    kNowText),
              std::nullopt);
  }
  platform::Answer get(json args) { return program_.call("cache_get", std::move(args)); }

  DataFolderApp program_;
};

TEST_F(CacheCommands, GetFindsAReadByCanonicalArguments) {
  put("p1", "apps.list", json::object(), {{"apps", json::array()}});
  put("p1", "releases.list", json::parse(R"({"track":"beta","page":{"size":2,"from":0}})"),
      json::array({1}));

  const std::string stored = R"({"value":{"apps":[]},"at":")" + kNowText + R"("})";
  // Missing, null and empty "args" name the same read.
  EXPECT_EQ(get({{"method", "apps.list"}, {"projectId", "p1"}}).value.dump(), stored);
  EXPECT_EQ(get({{"method", "apps.list"}, {"projectId", "p1"}, {"args", nullptr}}).value.dump(),
            stored);
  EXPECT_EQ(
      get({{"method", "apps.list"}, {"projectId", "p1"}, {"args", json::object()}}).value.dump(),
      stored);
  // Member order does not matter, at any depth.
  const auto reordered =
      get({{"method", "releases.list"},
           {"projectId", "p1"},
           {"args", json::parse(R"({"page":{"from":0,"size":2},"track":"beta"})")}});
  EXPECT_EQ(reordered.value.dump(), R"({"value":[1],"at":")" + kNowText + R"("})");

  for (const json& other : {json{{"method", "apps.list"}, {"projectId", "p2"}},
                            json{{"method", "releases.list"}, {"projectId", "p1"}},
                            json{{"method", "apps.list"}, {"projectId", "p1"}, {"args", {1}}}}) {
    const auto answer = get(other);
    EXPECT_TRUE(answer.ok) << other;
    EXPECT_EQ(answer.value, nullptr) << other;
  }
}

TEST_F(CacheCommands, InfoMeasuresAndClearEmpties) {
  const auto empty = program_.call("cache_info");
  ASSERT_TRUE(empty.ok) << empty.value;
  EXPECT_EQ(empty.value.dump(), R"({"rows":0,"bytes":0,"oldest":null,"file_bytes":)" +
                                    std::to_string(cache::cache_file_bytes(program_.data_dir())) +
                                    "}");

  put("p1", "a", json::object(), "abc");
  put("acct:0123456789abcdef", "apps.list", json::object(), json::array({1, 2}));
  const auto filled = program_.call("cache_info").value;
  EXPECT_EQ(filled["rows"], 2);
  EXPECT_EQ(filled["bytes"], 5 + 5);
  EXPECT_EQ(filled["oldest"], kNowText);
  EXPECT_GT(filled["file_bytes"].get<std::uint64_t>(), 0u);

  const auto cleared = program_.call("cache_clear");
  ASSERT_TRUE(cleared.ok);
  EXPECT_EQ(cleared.value, nullptr);
  EXPECT_EQ(program_.call("cache_info").value["rows"], 0);
}

TEST_F(CacheCommands, PassDatabaseErrorsOnAsCommandErrors) {
  program_.app.state.reads_cache.lock()->execute_batch("DROP TABLE reads");
  const auto missing = DataFolderApp::error("no such table: reads");
  EXPECT_EQ(get({{"method", "m"}, {"projectId", "p"}}).value, missing);
  EXPECT_EQ(program_.call("cache_info").value, missing);
  EXPECT_EQ(program_.call("cache_clear").value, missing);
}

TEST_F(CacheCommands, DataRevealShowsTheStateFileElseOpensTheFolder) {
  const auto shell = program_.app.shell;
  // No state file yet, and not even the folder: it is made and opened.
  fs::remove_all(program_.data_dir());
  EXPECT_EQ(program_.call("data_reveal").value, nullptr);
  EXPECT_TRUE(fs::is_directory(program_.data_dir()));
  fq::testing::write_file(program_.data_dir() / "state.json", "{}");
  EXPECT_EQ(program_.call("data_reveal").value, nullptr);
  EXPECT_EQ(
      shell->opened(),
      (std::vector<Opened>{{Opened::Kind::path, program_.data_dir().string()},
                           {Opened::Kind::reveal, (program_.data_dir() / "state.json").string()}}));

  shell->fail_opener("no file manager");
  const auto failed = program_.call("data_reveal");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.value, DataFolderApp::error("no file manager"));
}

}  // namespace
}  // namespace fq::commands
