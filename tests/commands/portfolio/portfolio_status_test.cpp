#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cache/read_cache.hpp"
#include "commands/portfolio/portfolio_inputs.hpp"
#include "support/accounts_program.hpp"
#include "support/demo_keys.hpp"
#include "support/log_folder.hpp"
#include "support/tool_launcher.hpp"
#include "support/wait_limit.hpp"
#include "tool/sidecar.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using testing::ToolLauncher;

using testing::kIssuer;
constexpr const char* kStarRunIos = "6450001234:com.demostudio.starrun";
const json kStarRunConfig = {
    {"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}}};
using testing::kWaitLimit;

// Asks `holds` until it does or the wait limit passed; says which.
bool wait_until(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The program with app folders of its own and the stand-in tool, started with the test's
// switches; the tool reports the most portfolio reads it saw at once into a file.
class PortfolioStatus : public ::testing::Test {
 protected:
  PortfolioStatus() { testing::test_log_folder(); }
  ~PortfolioStatus() override {
    if (auto sidecar = *state().sidecar_slot.lock()) {
      sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }

  void use_tool(ToolLauncher::Switches switches = {}) {
    switches["FERROQUILL_SIM_PORTFOLIO_PEAK"] = peak_file().string();
    tool_.emplace(std::move(switches));
    state().sidecar_slot.launch.tool = tool_->path();
  }

  commands::AppState& state() { return p_.program.app.state; }
  std::filesystem::path peak_file() const { return peak_dir_.path() / "peak"; }
  // No file yet: no read was at work.
  int peak() {
    return std::filesystem::exists(peak_file()) ? std::stoi(testing::read_file(peak_file())) : 0;
  }
  bool tool_started() { return *state().sidecar_slot.lock() != nullptr; }

  // The file whose creation lets the reads the tool holds answer (FERROQUILL_SIM_PORTFOLIO_GATE).
  std::filesystem::path gate() const { return peak_dir_.path() / "gate"; }
  void close_gate() { std::filesystem::remove(gate()); }
  // Opens the gate from a thread of its own once `ready` holds while the test's call waits for
  // its answer; at the wait limit it opens anyway, so that the call ends and the test's
  // assertions tell what did not come.
  std::jthread open_gate_when(std::function<bool()> ready) {
    return std::jthread([this, ready = std::move(ready)] {
      wait_until(ready);
      testing::write_file(gate(), "");
    });
  }

  platform::Answer call(json args) { return p_.call("portfolio_status", std::move(args)); }

  // Starts a live run whose reads the tool holds (its gate never opens), cancels the run's job
  // once a read of it is open, and answers what the run answered.
  platform::Answer cancel_held_run() {
    auto& shell = *p_.program.app.shell;
    auto status = shell.invoke("main", "portfolio_status", json{{"live", true}, {"job", "r"}});
    EXPECT_TRUE(wait_until([&] { return p_.call("job_cancel", {{"job", "r"}}).value == true; }));
    if (!shell.run_until_ready(status)) return {false, "no answer"};
    return status.get();
  }
  json ok_call(json args) {
    const auto answer = call(std::move(args));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value;
  }

  // An app folder in the saved state; `exists` false leaves its folder unmade.
  struct Folder {
    std::string id;
    std::string path;
  };
  Folder add_folder(bool exists = true) {
    const int number = next_folder_++;
    char id[17];
    std::snprintf(id, sizeof id, "00000000000000%02x", number);
    const std::filesystem::path path = p_.folder.root / ("app" + std::to_string(number));
    if (exists) {
      std::filesystem::create_directories(path);
      testing::write_file(path / "ferroquill.config.json", kStarRunConfig.dump());
    }
    state::Project project;
    project.id = id;
    project.path = path.string();
    project.name = "App " + std::to_string(number);
    state().saved_state.lock()->projects.push_back(project);
    return {project.id, project.path};
  }
  std::string add_apple() {
    p_.program.app.shell->answer_file_dialog(p_.key_file("key.p8", testing::canary_p8()));
    const auto answer = p_.call(
        "account_add_apple", {{"label", "Demo"}, {"keyId", "DEMOKEY001"}, {"issuerId", kIssuer}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }

  // The "project" of each entry of an answer, in order.
  static std::vector<std::string> projects_of(const json& answer) {
    std::vector<std::string> projects;
    for (const json& entry : answer.at("apps")) projects.push_back(entry.value("project", ""));
    return projects;
  }

  // Progress events of the command itself (request id 0) and of the tool's own reads.
  std::vector<json> own_progress() { return progress(true); }
  std::vector<json> tool_progress() { return progress(false); }
  std::vector<json> progress(bool own) {
    std::vector<json> found;
    for (const auto& sent : p_.program.app.shell->events()) {
      if (sent.event != "sidecar-progress") continue;
      const json payload = sent.payload;
      if ((payload.at("params").value("requestId", -1) == 0) == own) found.push_back(payload);
    }
    return found;
  }
  // Late reads of a failed call report after its answer: waits for them.
  bool wait_for_own_progress(std::size_t count) {
    return wait_until([&] { return own_progress().size() >= count; });
  }

  std::optional<json> cached(const std::string& project, const std::string& method,
                             const json& args) {
    auto read = cache::cache_get_read(state().reads_cache, project, method, args).found;
    if (!read) return std::nullopt;
    return read->value;
  }

  testing::TempDir peak_dir_;
  std::optional<ToolLauncher> tool_;
  testing::AccountsProgram p_;
  int next_folder_ = 0;
};

TEST(PortfolioInputs, OnlyWholeFolderIgnoresLeaveAFolderOut) {
  EXPECT_EQ(ignored_project_ids({"project:00000000000000a1", "project:00000000000000a2:ios",
                                 "project:", "account:00000000000000a3", "projec"}),
            (std::vector<std::string>{"00000000000000a1", "00000000000000a2:ios", ""}));
  const struct {
    std::uint8_t parallel;
    std::size_t permits;
  } rows[] = {{0, 1}, {1, 1}, {4, 4}, {8, 8}, {12, 8}, {255, 8}};
  for (const auto& row : rows) EXPECT_EQ(portfolio_permits(row.parallel), row.permits);
}

TEST_F(PortfolioStatus, NothingToReadAnswersEmptyWithoutTheTool) {
  use_tool();
  const Folder ignored = add_folder();
  add_folder(false);
  state().saved_state.lock()->overrides.ignored.push_back("project:" + ignored.id);
  const json rows[] = {
      json::object(),
      {{"live", true}},
      {{"live", true}, {"stores", json::array()}},
      // Without live reads the store targets are not even looked at.
      {{"live", false}, {"stores", {"store:", "bad"}}},
  };
  for (const json& args : rows) {
    const json answer = ok_call(args);
    EXPECT_EQ(answer.at("apps"), json::array()) << args;
    EXPECT_TRUE(answer.at("at").is_string()) << args;
  }
  EXPECT_FALSE(tool_started());
  EXPECT_FALSE(cached("*", "portfolio.status", {{"live", true}}));
}

TEST_F(PortfolioStatus, NotLivePassesTheToolsAnswerForTheReadableFolders) {
  use_tool();
  const Folder first = add_folder();
  const Folder ignored = add_folder();
  add_folder(false);
  const Folder one_side_ignored = add_folder();
  state().saved_state.lock()->overrides.ignored = {"project:" + ignored.id,
                                                   "project:" + one_side_ignored.id + ":ios"};

  const json answer = ok_call({{"job", "r"}, {"stores", {"store:"}}});
  EXPECT_EQ(answer.at("ok"), true) << answer;
  EXPECT_EQ(projects_of(answer), (std::vector<std::string>{first.path, one_side_ignored.path}));
  for (const json& entry : answer.at("apps"))
    EXPECT_EQ(entry.at("release").at("source"), "config") << entry;
  EXPECT_TRUE(own_progress().empty());
  EXPECT_FALSE(cached("*", "portfolio.status", {{"live", true}}));
  EXPECT_FALSE(cached(first.id, "portfolio.app", json::object()));
}

TEST_F(PortfolioStatus, LiveAnswerFollowsTheStartOrderAndIsCached) {
  const std::string apple = add_apple();
  const Folder slow = add_folder();
  const Folder second = add_folder();
  const Folder third = add_folder();
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  // The first app finishes last: its read is held until the three others have answered.
  use_tool({{"FERROQUILL_SIM_PORTFOLIO_GATE", gate().string()},
            {"FERROQUILL_SIM_PORTFOLIO_SLOW", slow.path}});
  const auto opener = open_gate_when([this] { return own_progress().size() >= 3; });

  const json answer = ok_call({{"live", true}, {"stores", {store}}, {"job", "r"}});
  EXPECT_EQ(projects_of(answer),
            (std::vector<std::string>{slow.path, second.path, third.path, store}));
  for (const json& entry : answer.at("apps"))
    EXPECT_EQ(entry.at("release").at("source"), "live") << entry;

  const auto own = own_progress();
  ASSERT_EQ(own.size(), 4u);
  std::set<int> counts;
  for (const json& event : own) {
    EXPECT_EQ(event.at("job"), "r");
    EXPECT_EQ(event.at("params").at("total"), 4);
    counts.insert(event.at("params").at("n").get<int>());
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(own.back().at("params"),
            (json{{"n", 4}, {"project", slow.path}, {"requestId", 0}, {"total", 4}}));
  // The tool's own progress of the reads runs under the reads' job.
  const auto reads = tool_progress();
  ASSERT_FALSE(reads.empty());
  for (const json& event : reads) EXPECT_EQ(event.at("job"), "r:p");

  EXPECT_EQ(cached("*", "portfolio.status", {{"live", true}}), answer);
  EXPECT_EQ(cached(slow.id, "portfolio.app", json::object()), answer.at("apps").at(0));
  EXPECT_EQ(cached(store, "portfolio.app", json::object()), answer.at("apps").at(3));
}

TEST_F(PortfolioStatus, ReadsAtOnceFollowTheParallelSetting) {
  for (int i = 0; i < 10; ++i) add_folder();
  use_tool({{"FERROQUILL_SIM_PORTFOLIO_GATE", gate().string()}});
  // The tool reports its highest count so far, so the settings go up from row to row.
  const struct {
    std::uint8_t parallel;
    int at_once;
  } rows[] = {{0, 1}, {3, 3}, {12, 8}};
  for (const auto& row : rows) {
    state().saved_state.lock()->settings.refresh.parallel = row.parallel;
    // Every read is held until as many as allowed are at work, so that the count is reached
    // however slowly the reads start; one more would raise it above.
    close_gate();
    {
      const auto opener = open_gate_when([&] { return peak() >= row.at_once; });
      EXPECT_EQ(ok_call({{"live", true}}).at("apps").size(), 10u);
    }
    EXPECT_EQ(peak(), row.at_once) << int(row.parallel);
  }
}

TEST_F(PortfolioStatus, ReadsTheFirst300StoreApps) {
  const std::string apple = add_apple();
  const Folder folder = add_folder();
  use_tool();
  state().saved_state.lock()->settings.refresh.parallel = 8;
  // An app the sample store does not list answers at once: the count is what matters here. The
  // one past the limit is not even parsed.
  const std::string unlisted = "store:ios:" + apple + ":6450009999:com.example.unlisted";
  json stores = json::array();
  for (int i = 0; i < 300; ++i) stores.push_back(unlisted);
  stores.push_back("store:");

  const json answer = ok_call({{"live", true}, {"stores", stores}, {"job", "many"}});
  EXPECT_EQ(answer.at("apps").size(), 301u);
  const auto own = own_progress();
  ASSERT_EQ(own.size(), 301u);
  for (const json& event : own) EXPECT_EQ(event.at("params").at("total"), 301);
  EXPECT_EQ(answer.at("apps").at(0).at("project"), folder.path);
  EXPECT_EQ(answer.at("apps").at(300).at("project"), unlisted);
}

TEST_F(PortfolioStatus, ABadStoreTargetFailsBeforeAnythingIsRead) {
  const std::string apple = add_apple();
  add_folder();
  use_tool();
  const struct {
    json args;
    std::string message;
  } rows[] = {
      {{{"live", true}, {"stores", {"store:ios:" + apple + ":" + kStarRunIos, "store:"}}},
       "store target: bad part ''"},
      {{{"live", true}, {"stores", {"store:android:" + apple + ":com.x.y"}}},
       "store app: not a Google Play account"},
      {{{"live", true}, {"job", "bad job!"}}, "bad job id"},
  };
  for (const auto& row : rows) {
    const auto answer = call(row.args);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(json(answer.value), json(p_.program.error(row.message))) << row.args;
  }
  EXPECT_FALSE(tool_started());
}

TEST_F(PortfolioStatus, OneFailingAppFailsTheCallAndKeepsWhatWasRead) {
  const Folder first = add_folder();
  const Folder failing = add_folder();
  const Folder third = add_folder();
  use_tool({{"FERROQUILL_SIM_PORTFOLIO_FAIL", failing.path}});
  state().saved_state.lock()->settings.refresh.parallel = 1;

  const auto answer = call({{"live", true}, {"job", "r"}});
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(json(answer.value),
            (json{{"code", -32011},
                  {"data", {{"project", failing.path}}},
                  {"message", "portfolio: " + failing.path + " could not be read"}}));
  EXPECT_TRUE(cached(first.id, "portfolio.app", json::object()));
  EXPECT_FALSE(cached("*", "portfolio.status", {{"live", true}}));
  // The read after the failing one still runs and reports.
  ASSERT_TRUE(wait_for_own_progress(3));
  EXPECT_EQ(own_progress()[2].at("params").at("project"), third.path);
  EXPECT_TRUE(cached(first.id, "portfolio.app", json::object()));
  EXPECT_FALSE(cached(third.id, "portfolio.app", json::object()));
}

TEST_F(PortfolioStatus, CancellingTheJobEndsItsReads) {
  add_folder();
  add_folder();
  use_tool({{"FERROQUILL_SIM_PORTFOLIO_GATE", gate().string()}});
  const auto answer = cancel_held_run();
  EXPECT_FALSE(answer.ok);
  ASSERT_TRUE(answer.value.is_object()) << answer.value;
  EXPECT_EQ(answer.value.at("code"), -32800);
}

TEST_F(PortfolioStatus, CancellingTheJobEndsTheReadsStillWaitingForTheirTurn) {
  add_folder();
  add_folder();
  add_folder();
  use_tool({{"FERROQUILL_SIM_PORTFOLIO_GATE", gate().string()}});
  // One read at a time: when the job is cancelled, two reads have not started yet.
  state().saved_state.lock()->settings.refresh.parallel = 1;
  const auto answer = cancel_held_run();
  EXPECT_FALSE(answer.ok);
  ASSERT_TRUE(answer.value.is_object()) << answer.value;
  EXPECT_EQ(answer.value.at("code"), -32800);
  // The gate stays shut: the two reads end at once, without going to the tool. Sent after the
  // cancel, they would wait at the gate until the tool's answer limit stops it.
  EXPECT_TRUE(wait_for_own_progress(3));
}

}  // namespace
}  // namespace fq::commands
