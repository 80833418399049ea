#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/credentials_folder.hpp"
#include "support/store_program.hpp"
#include "util/secret_texts.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

// A tool that repeats the keys it was handed, in its answers ("answer") or in its errors
// ("error"), and in both modes on stderr and in a progress line.
class EchoingTool : public testing::StoreProgram,
                    public ::testing::WithParamInterface<const char*> {
 protected:
  EchoingTool()
      : StoreProgram(std::string("FERROQUILL_SIM_STEP_MS=0 FERROQUILL_SIM_ECHO_CREDENTIALS=") +
                     GetParam()) {
    state().tool_call = commands::sidecar_tool_call(state());
  }

  bool answers_fail() const { return std::string(GetParam()) == "error"; }
};

TEST_P(EchoingTool, NoOutletShowsAKeyTheToolWasGiven) {
  const std::string apple = add_apple();
  const std::string play = add_play();
  std::vector<std::pair<std::string, std::string>> outlets;  // what it is, its text

  for (const auto& [command, id] :
       {std::pair{"account_check", apple}, std::pair{"account_check", play},
        std::pair{"store_apps_refresh", play}}) {
    const auto answer = call(command, {{"id", id}, {"job", std::string("job:") + id}});
    EXPECT_EQ(answer.ok, !answers_fail()) << command << ": " << answer.value;
    // The tool did repeat the keys: the answer shows where they were cut out.
    EXPECT_NE(answer.value.dump().find(util::kSecretMark), std::string::npos)
        << command << ": " << answer.value;
    outlets.emplace_back(command + std::string(" answer"), answer.value.dump());
  }
  outlets.emplace_back("cached store apps", ok_call("store_apps_cached", json::object()).dump());
  for (const auto& sent : p_.program.app.shell->events()) {
    outlets.emplace_back("event " + sent.event, sent.payload.dump());
  }
  ASSERT_GT(outlets.size(), 4u) << "progress lines reached the page";

  // The tool's stderr reaches the log when it ends; the cache's files hold what was stored.
  auto sidecar = *state().sidecar_slot.lock();
  ASSERT_TRUE(sidecar);
  tool::sidecar_stop(*sidecar);
  ASSERT_TRUE(sidecar->wait_ended(std::chrono::seconds(3)));
  outlets.emplace_back("host.log", testing::read_file(testing::test_log_folder() / "host.log"));
  for (const char* suffix : {"", "-wal"}) {
    const auto file = state().data_dir / (std::string("cache.sqlite") + suffix);
    if (std::filesystem::exists(file))
      outlets.emplace_back(file.string(), testing::read_file(file));
  }

  for (const auto& [what, text] : outlets) {
    for (const char* canary : {testing::kAppleCanary, testing::kPlayCanary}) {
      EXPECT_EQ(text.find(canary), std::string::npos) << what << " shows " << canary;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, EchoingTool, ::testing::Values("answer", "error"));

}  // namespace
}  // namespace fq::commands
