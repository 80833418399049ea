#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/credentials_folder.hpp"
#include "support/key_pieces.hpp"
#include "support/store_program.hpp"
#include "util/secret_texts.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

// What it is, and its text.
using Outlets = std::vector<std::pair<std::string, std::string>>;

// A tool that repeats the keys it was handed, in the way the mode given to the stand-in tool says.
class KeyEchoingTool : public testing::StoreProgram {
 protected:
  explicit KeyEchoingTool(const std::string& mode)
      : StoreProgram("FERROQUILL_SIM_STEP_MS=0 FERROQUILL_SIM_ECHO_CREDENTIALS=" + mode) {
    state().tool_call = commands::sidecar_tool_call(state());
  }

  // Calls that hand the tool each account's key; each answer shows where the keys the tool
  // repeated were cut out.
  Outlets answers_of_calls_with_keys(const std::string& apple, const std::string& play,
                                     bool answers_fail) {
    Outlets answers;
    for (const auto& [command, id] :
         {std::pair{"account_check", apple}, std::pair{"account_check", play},
          std::pair{"store_apps_refresh", play}}) {
      const auto answer = call(command, {{"id", id}, {"job", std::string("job:") + id}});
      EXPECT_EQ(answer.ok, !answers_fail) << command << ": " << answer.value;
      EXPECT_NE(answer.value.dump().find(util::kSecretMark), std::string::npos)
          << command << ": " << answer.value;
      answers.emplace_back(command + std::string(" answer"), answer.value.dump());
    }
    return answers;
  }

  // The answers, and every other place the program puts what the tool wrote: the cached reads and
  // the start-up answer that serves them, the page events, the log once the tool has ended (its
  // stderr goes there) and the cache's files.
  Outlets every_outlet(Outlets outlets) {
    outlets.emplace_back("cached store apps", ok_call("store_apps_cached", json::object()).dump());
    outlets.emplace_back("start-up answer", ok_call("page_start", json::object()).dump());
    const std::size_t before_events = outlets.size();
    for (const auto& sent : p_.program.app.shell->events()) {
      outlets.emplace_back("event " + sent.event, sent.payload.dump());
    }
    EXPECT_GT(outlets.size(), before_events) << "progress lines reached the page";

    auto sidecar = *state().sidecar_slot.lock();
    EXPECT_TRUE(sidecar);
    if (!sidecar) return outlets;
    tool::sidecar_stop(*sidecar);
    EXPECT_TRUE(sidecar->wait_ended(std::chrono::seconds(3)));
    outlets.emplace_back("host.log", testing::read_file(testing::test_log_folder() / "host.log"));
    for (const char* suffix : {"", "-wal"}) {
      const auto file = state().data_dir / (std::string("cache.sqlite") + suffix);
      if (std::filesystem::exists(file))
        outlets.emplace_back(file.string(), testing::read_file(file));
    }
    return outlets;
  }
};

class EchoingTool : public KeyEchoingTool, public ::testing::WithParamInterface<const char*> {
 protected:
  EchoingTool() : KeyEchoingTool(GetParam()) {}
};

TEST_P(EchoingTool, NoOutletShowsAKeyTheToolWasGiven) {
  const std::string apple = add_apple();
  const std::string play = add_play();
  const bool answers_fail = std::string(GetParam()) == "error";
  for (const auto& [what, text] :
       every_outlet(answers_of_calls_with_keys(apple, play, answers_fail))) {
    for (const char* canary : {testing::kAppleCanary, testing::kPlayCanary}) {
      EXPECT_EQ(text.find(canary), std::string::npos) << what << " shows " << canary;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, EchoingTool, ::testing::Values("answer", "error"));

class RewrappingTool : public KeyEchoingTool {
 protected:
  RewrappingTool() : KeyEchoingTool("rewrapped") {}
};

TEST_F(RewrappingTool, NoOutletShowsAPieceOfAKeyTheToolRepeatedInAnotherWrapping) {
  const std::string apple = add_apple(testing::canary_p8(testing::kRandomAppleBody));
  const std::string play = add_play(testing::canary_service_account(
      "ferroquill-demo@demo-studio-412019.iam.gserviceaccount.com", testing::kRandomPlayBody));
  for (const auto& [what, text] : every_outlet(answers_of_calls_with_keys(apple, play, false))) {
    for (const std::string& body : {testing::kRandomAppleBody, testing::kRandomPlayBody}) {
      EXPECT_EQ(testing::key_pieces_in(text, body), std::vector<std::string>{}) << what;
    }
  }
}

}  // namespace
}  // namespace fq::commands
