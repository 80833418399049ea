#include "commands/core/page_start.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/store_program.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

// Each member of the start-up answer and the single command (with its arguments) the page would
// otherwise ask for it.
struct MemberSource {
  std::string member;
  std::string command;
  json args;
};

const std::vector<MemberSource>& member_sources() {
  static const std::vector<MemberSource> sources = {
      {"info", "app_info", json::object()},
      {"projects", "projects_list", json::object()},
      {"accounts", "accounts_list", json::object()},
      {"workspace", "workspace_get", json::object()},
      {"storeApps", "store_apps_cached", json::object()},
      {"live",
       "cache_get",
       {{"method", "portfolio.status"}, {"projectId", "*"}, {"args", {{"live", true}}}}},
  };
  return sources;
}

// A workspace with an account of each store, a folder linked to both, the accounts' store apps
// and the last live portfolio read in the cache; the stand-in tool is there to be started.
class PageStart : public testing::StoreProgram {
 protected:
  void SetUp() override {
    // The store app lists are dated with the clock when the cache has no read of them.
    util::set_unix_clock([] { return std::uint64_t{1765650000}; });
    const std::string apple = add_apple();
    const std::string play = add_play();
    add_project(apple, play);
    const std::string at = "2025-12-13T18:20:00Z";
    ASSERT_EQ(cache::cache_put_read(state().reads_cache, "*", "portfolio.status", {{"live", true}},
                                    {{"apps", json::array()}, {"at", at}}, at),
              std::nullopt);
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  bool tool_started() { return *state().sidecar_slot.lock() != nullptr; }
};

TEST_F(PageStart, MembersAreWhatTheSingleCommandsAnswerAndTheToolStaysUnstarted) {
  const json answer = ok_call("page_start", json::object());
  for (const MemberSource& source : member_sources()) {
    ASSERT_TRUE(answer.contains(source.member)) << source.member;
    EXPECT_EQ(answer[source.member], ok_call(source.command, source.args)) << source.member;
  }
  EXPECT_EQ(answer["projects"].size(), 1u);
  EXPECT_EQ(answer["accounts"].size(), 2u);
  EXPECT_FALSE(answer["live"].is_null());
  EXPECT_TRUE(answer["sidecar"].is_null());
  EXPECT_FALSE(answer.contains("errors"));
  EXPECT_FALSE(tool_started());
}

TEST_F(PageStart, ARunningToolIsKnownWithoutItsToolList) {
  json status = ok_call("sidecar_status", json::object());
  ASSERT_TRUE(status["running"].get<bool>());
  const json answer = ok_call("page_start", json::object());
  status["tool"] = nullptr;
  EXPECT_EQ(answer["sidecar"], status);
  // Only the status asked the tool for its list of tools.
  EXPECT_EQ(sent("system.tools").size(), 1u);
}

struct FailingPart {
  std::string name;
  std::function<void(AppState&)> damage;
  std::set<std::string> missing;
};

class PageStartPart : public PageStart, public ::testing::WithParamInterface<FailingPart> {};

TEST_P(PageStartPart, LeavesOutOnlyTheFailingMemberWithTheTextItsCommandFailsWith) {
  GetParam().damage(state());
  const json answer = ok_call("page_start", json::object());
  for (const MemberSource& source : member_sources()) {
    const auto alone = call(source.command, source.args);
    if (GetParam().missing.contains(source.member)) {
      EXPECT_FALSE(answer.contains(source.member)) << source.member;
      ASSERT_FALSE(alone.ok) << source.member;
      EXPECT_EQ(answer["errors"][source.member], alone.value["message"]) << source.member;
    } else {
      ASSERT_TRUE(alone.ok) << source.member << ": " << alone.value;
      EXPECT_EQ(answer[source.member], alone.value) << source.member;
    }
  }
  EXPECT_EQ(answer["errors"].size(), GetParam().missing.size());
  EXPECT_FALSE(tool_started());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PageStartPart,
    ::testing::Values(FailingPart{"BrokenReadCache",
                                  [](AppState& state) {
                                    state.reads_cache.lock()->execute_batch("DROP TABLE reads");
                                  },
                                  {"storeApps", "live"}},
                      FailingPart{"UnknownCredentialsFolder",
                                  [](AppState& state) { state.credentials_dir.clear(); },
                                  {"accounts"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fq::commands
