/*
 * Publishes manifests and packages on a test release server, calls `update_check` and
 * `update_install`, and checks the answers together with their side effects: dialogs, progress
 * events, the install folder, the sidecar and the restart. The restart is replaced by a recorder,
 * so a finished install shows as an entry in `restarted_`. An install first refuses what cannot or
 * should not be installed, then asks the user, and only then fetches the package and checks its
 * signature. The tests fix what may have changed at each of these stopping points.
 */
#include "commands/update/update_commands.hpp"

#include <gtest/gtest.h>

#include "support/data_folder_app.hpp"
#include "support/update_server.hpp"
#include "tool/sidecar_ensure.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using fq::testing::DataFolderApp;
using fq::testing::UpdateServer;
using nlohmann::json;
using nlohmann::ordered_json;

class UpdateCommandsTest : public ::testing::Test {
 protected:
  UpdateCommandsTest() {
    // This assignment replaces the whole `updates` object, so the recorder must be set after it or
    // it would be overwritten.
    state().updates = release_server_.setup();
    state().updates.restarter.restart = [this](const fs::path& next) {
      restarted_.push_back(next);
    };
  }

  commands::AppState& state() { return program_.app.state; }
  // Writes the setting straight into the program's state; the next check has to read it from
  // there.
  void save_channel(const std::string& channel) {
    state().saved_state.lock()->settings.channel = channel;
  }
  // The release 0.9.0 on the stable channel, its package served from `path`.
  void publish_release(const std::string& path = "files") {
    // The signature is made for exactly this package and this version. `path` selects how the
    // server sends the file: `files` gives a length, `chunked-files` does not.
    const auto package = release_server_.make_package();
    release_server_.publish(
        release_server_.release("0.9.0", release_server_.signature(package, "0.9.0"),
                                "https://updates.ferroquill.dev/" + path + "/package.tar.gz"));
  }
  // The stand-in tool, running as the program's sidecar.
  void start_sidecar() {
    // The tool's path must be in place before the sidecar is started. `sidecar_` shares ownership,
    // so a test can still ask about the process after the slot has been emptied.
    state().sidecar_slot.launch.tool = FQ_TOOL_PATH;
    sidecar_ = tool::sidecar_ensure(state().sidecar_slot, program_.data_dir(), state().shell);
  }
  // Compares the object as well as its state: a sidecar stopped and started again would be alive
  // too, but it would be another object.
  bool sidecar_kept() { return *state().sidecar_slot.lock() == sidecar_ && sidecar_->alive(); }

  // Collects the payloads in the order they were sent and checks on the way that the event is
  // addressed to no single window.
  std::vector<ordered_json> progress_events() const {
    std::vector<ordered_json> payloads;
    for (const auto& event : program_.app.shell->events()) {
      if (event.event == "update-progress") {
        EXPECT_EQ(event.target, std::nullopt);
        payloads.push_back(event.payload);
      }
    }
    return payloads;
  }

  // Members are destroyed in reverse order, so the program goes before the server it was set up
  // with.
  UpdateServer release_server_;
  DataFolderApp program_;
  std::shared_ptr<tool::Sidecar> sidecar_;
  std::vector<fs::path> restarted_;
};

TEST_F(UpdateCommandsTest, CheckAnswersTheUpdateInfoOfTheSavedChannel) {
  // The manifest offers the version that is already running. Its signature text is no real
  // signature, and the check must succeed all the same with nothing available.
  release_server_.publish(release_server_.release("0.8.77", "unchecked"));
  auto answer = program_.call("update_check");
  ASSERT_TRUE(answer.ok) << answer.value;
  // Comparing the dumped text also fixes the order of the members.
  EXPECT_EQ(answer.value.dump(),
            R"({"current":"0.8.77","channel":"stable","available":null,"notes":null,"date":null})");

  const auto package = release_server_.make_package();
  // The stable manifest stays where it is and the beta one gets a path of its own, so the second
  // answer shows that the saved channel decides which of them is read.
  release_server_.publish(
      release_server_.release("1.0.0-beta.1", release_server_.signature(package, "1.0.0-beta.1")),
      "beta/latest.json");
  save_channel("beta");
  answer = program_.call("update_check");
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(answer.value.dump(),
            R"({"current":"0.8.77","channel":"beta","available":"1.0.0-beta.1",)"
            R"("notes":"What is new in 1.0.0-beta.1","date":"2026-12-14T05:00:00Z"})");
}

TEST_F(UpdateCommandsTest, ReleaseDateBefore1970OrMissingIsNull) {
  const auto package = release_server_.make_package();
  // 02:00 at offset +02:00 is midnight UTC, second 0 of 1970 and the earliest time that still
  // becomes text, written in UTC. One second earlier gives null, as does a null date.
  const std::pair<json, ordered_json> cases[] = {
      {"1969-12-31T23:59:59Z", nullptr},
      {"1970-01-01T02:00:00+02:00", "1970-01-01T00:00:00Z"},
      {nullptr, nullptr},
  };
  for (const auto& [date, text] : cases) {
    auto manifest = release_server_.release("0.9.0", release_server_.signature(package, "0.9.0"));
    manifest["pub_date"] = date;
    release_server_.publish(manifest);
    const auto answer = program_.call("update_check");
    ASSERT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["date"], text) << date;
  }
}

TEST_F(UpdateCommandsTest, CheckFailureIsTheUsersMessage) {
  EXPECT_EQ(program_.call("update_check").value,
            DataFolderApp::error("no update information on updates.ferroquill.dev yet"));
}

TEST_F(UpdateCommandsTest, InstallRefusesWhatIsNotOfferedWithoutTouchingTheSidecar) {
  start_sidecar();
  release_server_.publish(release_server_.release("0.8.77", "unchecked"));
  EXPECT_EQ(program_.call("update_install", {{"version", "0.9.0"}}).value,
            DataFolderApp::error("no update available"));
  // The caller names the version it wants. When the server offers another one, the install is
  // refused with both numbers instead of installing a version nobody asked for.
  publish_release();
  EXPECT_EQ(program_.call("update_install", {{"version", "0.8.99"}}).value,
            DataFolderApp::error(
                "updates.ferroquill.dev now offers 0.9.0 instead of 0.8.99: check again"));
  // No dialog answer was prepared above, since both refusals have to come before the question.
  EXPECT_TRUE(program_.app.shell->dialogs().empty());
  EXPECT_TRUE(sidecar_kept());
}

TEST_F(UpdateCommandsTest, DeclinedConfirmationAnswersFalseAndChangesNothing) {
  start_sidecar();
  publish_release();
  // The dialog opens inside the call below, so its answer has to be set beforehand.
  program_.app.shell->answer_message_dialog(false);
  const auto answer = program_.call("update_install", {{"version", "0.9.0"}});
  ASSERT_TRUE(answer.ok) << answer.value;
  // Declining is a successful answer with the value false; a confirmed install answers null
  // instead.
  EXPECT_EQ(answer.value, false);
  const auto dialogs = program_.app.shell->dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(std::get<platform::MessageDialog>(dialogs[0]),
            (platform::MessageDialog{
                "Install the update?",
                "ferroquill 0.9.0 is ready (this is 0.8.77).\n\nThe update comes from "
                "updates.ferroquill.dev; its signature is checked against this app's key before "
                "anything is replaced. Then ferroquill restarts.",
                "Install and restart", "Cancel", "main"}));
  EXPECT_TRUE(sidecar_kept());
  EXPECT_FALSE(fs::exists(release_server_.root() / "0.9.0"));
  EXPECT_TRUE(restarted_.empty());
}

TEST_F(UpdateCommandsTest, ConfirmedInstallStopsTheSidecarReportsProgressAndRestarts) {
  start_sidecar();
  publish_release();
  // The last progress event must give this size twice, as the bytes received and as the total.
  const auto size = fs::file_size(release_server_.server.files() / "package.tar.gz");
  program_.app.shell->answer_message_dialog(true);
  const auto answer = program_.call("update_install", {{"version", "0.9.0"}});
  ASSERT_TRUE(answer.ok) << answer.value;
  // The restart goes through the `current` link rather than the version's folder. The link's
  // target is relative, so reading it gives just `0.9.0`.
  EXPECT_EQ(restarted_, std::vector{release_server_.root() / "current" / "ferroquill-desktop"});
  EXPECT_EQ(fs::read_symlink(release_server_.root() / "current"), "0.9.0");
  // The slot is empty as soon as the command has answered, while the process itself gets up to
  // three seconds to end.
  EXPECT_EQ(*state().sidecar_slot.lock(), nullptr);
  EXPECT_TRUE(sidecar_->wait_ended(std::chrono::seconds(3)));
  const auto events = progress_events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().dump(), ordered_json({{"received", size}, {"total", size}}).dump());
}

// The user agreed to a restart, not to losing the main page's pending edits: its own leave
// question still guards them, and staying keeps the installed version for the next start.
TEST_F(UpdateCommandsTest, ConfirmedInstallRestartsOnlyWhenTheMainPageIsLeft) {
  publish_release();
  auto& shell = *program_.app.shell;
  shell.set_page_objects_to_leaving(true);
  // Staying has to be tried first, because `restarted_` keeps its entries between the rounds: it
  // holds 0 after staying and 1 after leaving. The link points to 0.9.0 in both, since the
  // installation does not depend on the leave question.
  for (const bool leave : {false, true}) {
    shell.answer_message_dialog(true);
    // `invoke` returns a future because the leave question comes up while the command is still
    // running. This thread has to keep draining the main queue and answer the question; blocking
    // on the future alone would leave it unanswered.
    auto answer = shell.invoke("main", "update_install", json{{"version", "0.9.0"}});
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
      shell.drain_main_queue();
      if (shell.leave_confirmation_open()) shell.answer_leave_confirmation(leave);
    }
    const auto reply = answer.get();
    ASSERT_TRUE(reply.ok) << reply.value;
    EXPECT_EQ(reply.value, nullptr);
    EXPECT_EQ(fs::read_symlink(release_server_.root() / "current"), "0.9.0");
    EXPECT_EQ(restarted_.size(), leave ? 1u : 0u) << leave;
  }
  // Each round asks once. The restart goes through the recorder, so the shell sees no exit code.
  EXPECT_EQ(shell.leave_confirmations(), 2u);
  EXPECT_TRUE(shell.exit_codes().empty());
}

TEST_F(UpdateCommandsTest, PackageWithoutLengthSendsProgressWithoutTotal) {
  // A chunked response carries no length, so the total stays unknown. It is expected as a null
  // member in each event, and the install still completes.
  publish_release("chunked-files");
  program_.app.shell->answer_message_dialog(true);
  ASSERT_TRUE(program_.call("update_install", {{"version", "0.9.0"}}).ok);
  const auto events = progress_events();
  ASSERT_FALSE(events.empty());
  for (const auto& event : events) EXPECT_EQ(event["total"], nullptr) << event;
  EXPECT_EQ(restarted_.size(), 1u);
}

TEST_F(UpdateCommandsTest, InstallFailuresAreTheUsersMessages) {
  publish_release();
  // The extra bytes are added after signing, so the signature no longer fits the package. The
  // version is on offer and the user agrees, which leaves the signature check as the step that
  // stops the install.
  std::ofstream(release_server_.server.files() / "package.tar.gz", std::ios::app) << "tampered";
  program_.app.shell->answer_message_dialog(true);
  EXPECT_EQ(
      program_.call("update_install", {{"version", "0.9.0"}}).value,
      DataFolderApp::error("the update's signature does not match this app's key: not installed"));
  EXPECT_TRUE(restarted_.empty());
}

TEST_F(UpdateCommandsTest, BuildOutsideTheInstallRootCannotUpdateItself) {
  start_sidecar();
  publish_release();
  // The running program now lies outside the install root. That has to be noticed before the user
  // is asked and before the sidecar is stopped.
  state().updates.running_program = program_.dir / "build" / "ferroquill-desktop";
  EXPECT_EQ(program_.call("update_install", {{"version", "0.9.0"}}).value,
            DataFolderApp::error("ferroquill was not started from its install folder, so it "
                                 "cannot update itself: install a release to update it"));
  EXPECT_TRUE(program_.app.shell->dialogs().empty());
  EXPECT_TRUE(sidecar_kept());
  EXPECT_FALSE(fs::exists(release_server_.root() / "0.9.0"));
}

}  // namespace
}  // namespace fq::commands
