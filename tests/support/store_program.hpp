/*
 * Drives the store commands as a page would and lets a test check both the answer and what was
 * passed on to the tool. Accounts are added through real commands, while projects go straight into
 * the saved state, and the ids both return are what later calls name. The tool's input is copied
 * to a file on its way in, and `sent` reads the requests back from there. The launcher needs that
 * file's path and the program needs the launcher, which fixes the order of the members.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "support/accounts_program.hpp"
#include "support/demo_keys.hpp"
#include "support/log_folder.hpp"
#include "support/tool_launcher.hpp"
#include "tool/sidecar.hpp"

namespace fq::testing {

// The two values of `kStarRunConfig` joined by a colon: change them together.
inline constexpr const char* kStarRunIos = "6450001234:com.demostudio.starrun";
inline const nlohmann::json kStarRunConfig = {
    {"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}}};

// The program with the stand-in tool behind a launcher that notes every line the program writes
// to it, so a test sees exactly which parameters reached the tool.
class StoreProgram : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  // `tee` appends the tool's input to the file and passes it on. `switches` goes into the script
  // unquoted, so several can be given with spaces between them, as in "A=1 B=2".
  explicit StoreProgram(const std::string& switches = "FERROQUILL_SIM_STEP_MS=0")
      : tool_(ToolLauncher::script("tee -a '" + sent_.path().string() + "' | env " + switches +
                                   " '" + std::string(FQ_TOOL_PATH) + "' \"$@\"\n")) {
    testing::test_log_folder();
    // Set before any call is made, so that a tool started from this slot is the launcher.
    state().sidecar_slot.launch.tool = tool_.path();
  }
  ~StoreProgram() override {
    // The handle is copied out of the slot first, so the wait of up to three seconds does not hold
    // the slot's lock.
    if (auto sidecar = *state().sidecar_slot.lock()) {
      tool::sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }

  commands::AppState& state() { return p_.program.app.state; }

  platform::Answer call(const std::string& command, json args) {
    return p_.call(command, std::move(args));
  }
  // A call whose answer may take longer than a command's usual limit to make and pass on.
  platform::Answer call_within(std::chrono::milliseconds limit, const std::string& command,
                               json args) {
    return p_.program.app.call("main", command, std::move(args), limit);
  }
  // A refusal marks the test as failed but does not end it: the caller goes on with the error's
  // value.
  json ok_call(const std::string& command, json args) {
    const auto answer = call(command, std::move(args));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value;
  }
  std::string refusal(json args) {
    const auto answer = call("sidecar_call", std::move(args));
    EXPECT_FALSE(answer.ok) << answer.value;
    // `value` throws when the answer is not a JSON object; an object without "message" gives an
    // empty text.
    return answer.value.value("message", "");
  }

  std::string add_apple(const std::string& p8 = testing::canary_p8()) {
    // The dialog's answer has to be in place first, because `call` returns only once the command
    // is done.
    p_.program.app.shell->answer_file_dialog(p_.key_file("key.p8", p8));
    const auto answer = call("account_add_apple",
                             {{"label", "Demo"}, {"keyId", "DEMOKEY001"}, {"issuerId", kIssuer}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  std::string add_play(const std::string& service_account = testing::canary_service_account()) {
    p_.program.app.shell->answer_file_dialog(p_.key_file("key.json", service_account));
    const auto answer = call("account_add_play", {{"label", "Play"}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  // An app folder linked to the accounts given.
  std::string add_project(std::optional<std::string> apple, std::optional<std::string> play,
                          const json& config = kStarRunConfig, const std::string& folder = "app") {
    // Ids count up from one ending in "a0", then "a1". Two projects with the same `folder` share
    // one path, and the later config replaces the earlier, so a test with several apps names a
    // folder for each.
    state::Project project;
    project.id = "00000000000000a" + std::to_string(next_project_++);
    project.path = (p_.folder.root / folder).string();
    std::filesystem::create_directories(project.path);
    testing::write_file(p_.folder.root / folder / "ferroquill.config.json", config.dump());
    project.name = "App";
    project.apple_account = std::move(apple);
    project.play_account = std::move(play);
    state().saved_state.lock()->projects.push_back(project);
    return project.id;
  }

  // The params of the requests of that method that reached the tool, in order.
  std::vector<json> sent(const std::string& method) {
    std::vector<json> found;
    std::istringstream lines(testing::read_file(sent_.path()));
    for (std::string line; std::getline(lines, line);) {
      // Parsing without exceptions turns a broken or half-written line into a value that is not an
      // object, which the next check skips.
      const json request = json::parse(line, nullptr, false);
      if (request.is_object() && request.value("method", "") == method) {
        found.push_back(request.value("params", json()));
      }
    }
    return found;
  }

  bool cached(const std::string& project, const std::string& method, const json& args) {
    return cache::cache_get_read(state().reads_cache, project, method, args).found.has_value();
  }

  // The file exists only once the launcher has run. Until then it reads as empty text, so `sent`
  // gives an empty list.
  struct SentFile {
    testing::TempDir dir;
    std::filesystem::path path() const { return dir.path() / "sent"; }
  } sent_;
  ToolLauncher tool_;
  testing::AccountsProgram p_;
  int next_project_ = 0;
};

}  // namespace fq::testing
