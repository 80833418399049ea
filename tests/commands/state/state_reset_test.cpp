/*
 * Calls state_reset directly with a callback in place of the dialog, under a fixed clock that
 * makes the backup's name and the log line predictable. The fixture puts one project into the
 * record, so a reset shows as that project disappearing and a refusal as it staying. Each test
 * then looks at the answer, the files in the data folder and the record in memory, and two also
 * read what was added to the log.
 */
#include "commands/state/state_reset.hpp"

#include <gtest/gtest.h>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/program_commands.hpp"
#include "support/fake_caller.hpp"
#include "support/fixed_time.hpp"
#include "support/fixtures.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::read_fixture;
using fq::testing::write_file;
using state::saved_state_default;
using state::SavedState;

using testing::fixed_clock;

// Carries the fixed clock's time, 2000-02-29T00:00:00Z, without its dashes and colons.
const char* kBackup = "state.json.reset-20000229T000000Z.bak";

// The user's home folder holds the app data folder, so answers show it as "~".
class StateReset : public ::testing::Test {
 protected:
  StateReset() {
    util::set_unix_clock(fixed_clock);
    state_.home_dir = home_.path();
    state_.data_dir = home_ / "data";
    fs::create_directories(state_.data_dir);
    saved().projects.push_back({"p1", "/srv/p1", "P1", {}, {}, ""});
  }
  // The clock is set for the whole process, so leaving the fixed one in place would carry over
  // into later tests.
  ~StateReset() override { util::set_unix_clock(nullptr); }

  SavedState& saved() { return *state_.saved_state.lock(); }
  fs::path file(const std::string& name) const { return state_.data_dir / name; }

  nlohmann::json reset(bool confirmed) {
    return state_reset(state_, [&] {
      // Counts how often the user is asked, so a test can tell a cancelled question from one that
      // was not put.
      ++questions_;
      return confirmed;
    });
  }

  fq::testing::TempDir home_;
  AppState state_;
  int questions_ = 0;
};

TEST_F(StateReset, CancelChangesNothing) {
  write_file(file("state.json"), "mine");
  EXPECT_EQ(reset(false), nullptr);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(read_file(file("state.json")), "mine");
  EXPECT_EQ(saved().projects.size(), 1u);
}

TEST_F(StateReset, MovesTheFileAsideAndStartsFromDefaults) {
  const fs::path& logs = fq::testing::test_log_folder();
  // The log folder is shared between tests, so the earlier text is remembered and only what
  // follows it is compared.
  const std::string before = read_file(logs / "host.log");
  // The content is not JSON: the file is moved aside byte for byte, whatever it holds.
  write_file(file("state.json"), "mine");

  EXPECT_EQ(reset(true), std::string("~/data/") + kBackup);
  EXPECT_EQ(read_file(file(kBackup)), "mine");
  EXPECT_EQ(read_file(file("state.json")), read_fixture("state/default.json"));
  EXPECT_EQ(saved(), saved_state_default());
  EXPECT_EQ(read_file(logs / "host.log").substr(before.size()),
            std::string("2000-02-29T00:00:00Z warn  [host] saved state reset from the error "
                        "screen; backup: ~/data/") +
                kBackup + "\n");
}

TEST_F(StateReset, WithoutAFileAnswersAnEmptyText) {
  const fs::path& logs = fq::testing::test_log_folder();
  const std::string before = read_file(logs / "host.log");
  // With nothing to move, the answer and the backup part of the log line are empty, yet the
  // default file is still written.
  EXPECT_EQ(reset(true), "");
  EXPECT_EQ(read_file(file("state.json")), read_fixture("state/default.json"));
  EXPECT_EQ(read_file(logs / "host.log").substr(before.size()),
            "2000-02-29T00:00:00Z warn  [host] saved state reset from the error screen; "
            "backup: \n");
}

TEST_F(StateReset, SecondResetInTheSameSecondKeepsTheFirstBackup) {
  write_file(file("state.json"), "mine");
  ASSERT_EQ(reset(true), std::string("~/data/") + kBackup);
  // The first reset emptied the projects, so this one marks the record: if the second reset went
  // through, the count checked at the end would be 0 and not 1.
  saved().projects.push_back({"p2", "/srv/p2", "P2", {}, {}, ""});
  try {
    // The clock stands still, so this reset arrives at the same backup name. It must fail on the
    // existing file, not replace the user's first backup.
    reset(true);
    FAIL() << "a second backup under the same name";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message(), "File exists (os error 17)");
  }
  EXPECT_EQ(read_file(file(kBackup)), "mine");
  EXPECT_EQ(saved().projects.size(), 1u);  // nothing reset
}

TEST_F(StateReset, RefusalsAndDialogFailures) {
  write_file(file("state.json"), "mine");
  const fq::testing::FakeCaller card("card", "fqapp://localhost/card.html");
  try {
    // The caller is checked against the command's own entry, apart from running it, so the "card"
    // window is refused without a question.
    check_caller(*program_commands().find("state_reset"), card);
    FAIL() << "card window allowed";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message(), "not allowed from window 'card'");
  }
  EXPECT_EQ(questions_, 0);

  try {
    // A plain exception from the dialog comes out as a CommandError with the same message and code
    // -1, and it counts as no consent: file and record stay as they were.
    state_reset(state_, []() -> bool { throw std::runtime_error("no display"); });
    FAIL() << "dialog failure ignored";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message(), "no display");
    EXPECT_EQ(error.code(), -1);
  }
  EXPECT_EQ(read_file(file("state.json")), "mine");
  EXPECT_EQ(saved().projects.size(), 1u);
}

}  // namespace
}  // namespace fq::commands
