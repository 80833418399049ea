/*
 * Checks that a run has a record file while it lasts and that a record still there at the next
 * start is reported as an interrupted run. RunRecord writes the file when constructed and removes
 * it when destroyed; report_interrupted_runs logs what is left over and clears it, so a second
 * call finds nothing. The fixture fixes the clock, so start times can be compared as text.
 */
#include "ai_fix/run_records.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"
#include "util/time_text.hpp"

namespace fq::ai_fix {
namespace {

namespace fs = std::filesystem;

using fq::testing::logged_by;

class RunRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    // 1765650000 seconds after the epoch is 2025-12-13T18:20:00Z, the start time expected below. A
    // forked child inherits this clock.
    util::set_unix_clock([] { return std::uint64_t{1765650000}; });
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  fq::testing::TempDir data_;
};

TEST_F(RunRecords, ARunThatEndsLeavesNothingToReport) {
  {
    const RunRecord record(data_.path(), "fix-1", "/srv/apps/space");
    EXPECT_FALSE(fs::is_empty(data_ / "ai-fix-runs"));
  }
  EXPECT_TRUE(fs::is_empty(data_ / "ai-fix-runs"));
  EXPECT_EQ(logged_by([&] { report_interrupted_runs(data_.path()); }), "");
}

// The program killed during a run: nothing of it ends the run, and the next start says so once.
TEST_F(RunRecords, ARunCutShortByTheProgramsEndIsReportedAtTheNextStart) {
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    // SIGKILL cannot be handled and runs no destructors, so the record file stays. Leaving the
    // block normally would remove it and there would be nothing to report.
    const RunRecord record(data_.path(), "fix-2", "/srv/apps/space");
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFSIGNALED(status));

  std::vector<InterruptedRun> runs;
  const std::string logged = logged_by([&] { runs = report_interrupted_runs(data_.path()); });
  EXPECT_EQ(runs,
            (std::vector<InterruptedRun>{{"fix-2", "/srv/apps/space", "2025-12-13T18:20:00Z"}}));
  EXPECT_NE(logged.find("warn  [host] assistant fix interrupted: run fix-2 in /srv/apps/space, "
                        "started 2025-12-13T18:20:00Z, ended with the program; its edits stay "
                        "uncommitted in the folder\n"),
            std::string::npos)
      << logged;
  EXPECT_EQ(logged_by([&] { report_interrupted_runs(data_.path()); }), "");
}

// A damaged record still tells of a run: the file's name is its job, the rest unknown.
TEST_F(RunRecords, ADamagedRecordIsReportedWithWhatItTells) {
  fs::create_directories(data_ / "ai-fix-runs");
  // The closing brace is missing, the folder is a number and the start is null, so neither value
  // can be used; both come back empty and turn into null in the JSON.
  fq::testing::write_file(data_ / "ai-fix-runs/fix-4.json", R"({"folder": 5, "started": null)");
  std::vector<InterruptedRun> runs;
  const std::string logged = logged_by([&] { runs = report_interrupted_runs(data_.path()); });
  EXPECT_EQ(runs, (std::vector<InterruptedRun>{{"fix-4", std::nullopt, std::nullopt}}));
  EXPECT_NE(logged.find("assistant fix interrupted: run fix-4 in an unknown folder, started at "
                        "an unknown time"),
            std::string::npos)
      << logged;
  EXPECT_EQ(interrupted_runs_to_json(runs).dump(),
            R"([{"job":"fix-4","folder":null,"started":null}])");
}

// The program killed while it wrote a record leaves the write's unfinished copy beside the records.
TEST_F(RunRecords, WhatAKilledRecordWriteLeftIsRemovedAndReportsNoRun) {
  fs::create_directories(data_ / "ai-fix-runs");
  const fs::path leftover = data_ / "ai-fix-runs/.fix-5.json.tmp-0123456789abcdef";
  fq::testing::write_file(leftover, R"({"job":"fix-5")");
  EXPECT_TRUE(report_interrupted_runs(data_.path()).empty());
  EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(RunRecords, WithoutADataFolderNothingIsRecorded) {
  const RunRecord record({}, "fix-3", "/srv/apps/space");
  EXPECT_EQ(logged_by([] { report_interrupted_runs({}); }), "");
  // An empty data folder joined with ai-fix-runs gives a relative path, so a record written anyway
  // would turn up in the working directory.
  EXPECT_FALSE(fs::exists("ai-fix-runs"));
}

}  // namespace
}  // namespace fq::ai_fix
