/*
 * Runs run_auto_update on the test's own thread against a made-up host and made-up clocks, then
 * compares what it logged, checked, installed and restarted. A test first fills host_ and clocks_;
 * run_for then hands both to the task and returns when the task does. No real time passes: the
 * task's call to sleep is what moves the clocks, fires the events planned in `at` and, by
 * answering false, tells the task that the program is ending. The log lines are compared word for
 * word, so they show both the order of the steps and what started each check.
 */
#include "update/auto_update.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace fq::update {
namespace {

using namespace std::chrono_literals;
using Offer = util::OrError<std::optional<OfferedUpdate>>;

// Only the version is filled in, as it is the one field FakeHost::install reads and the log lines
// show.
OfferedUpdate release(const std::string& version) {
  OfferedUpdate update;
  update.version = version;
  return update;
}

// The program as the task sees it: answers given by the test, everything asked noted.
class FakeHost : public AutoUpdateHost {
 public:
  std::string channel() override { return channel_name; }
  // With no answers set, a check succeeds and offers nothing, which the task logs as "is current".
  // Tests about the timing of checks rely on this and leave `answers` empty.
  Offer check(const std::string& channel) override {
    checked_channels.push_back(channel);
    if (answers.empty()) return std::optional<OfferedUpdate>();
    // The answer is copied before pop_front, which destroys the front element.
    Offer answer = answers.size() > 1 ? answers.front() : answers.back();
    if (answers.size() > 1) answers.pop_front();
    return answer;
  }
  bool main_window_in_use() override { return in_use(); }
  util::ErrorText install_refusal() override { return refusal; }
  util::OrError<InstalledUpdate> install(const OfferedUpdate& update) override {
    // Noted before the error is looked at, so `installs` counts failed attempts too. An empty
    // `installs` therefore means that install was not even called.
    installs.push_back(update.version);
    if (install_error) return util::Failure{*install_error};
    return InstalledUpdate{"/program/current/ferroquill-desktop", {}};
  }
  // Answering `restarted` does not stop the task here: the fake program lives on and later checks
  // follow. With `page_kept` the task ends by itself.
  RestartOutcome restart(InstalledUpdate installed) override {
    restarts.push_back(installed.program);
    return restart_outcome;
  }
  void log(std::string_view level, std::string_view message) override {
    lines.push_back(std::string(level) + " " + std::string(message));
  }

  std::string channel_name = "stable";
  // Each check takes the next answer; the last one stays.
  std::deque<Offer> answers;
  // Asked when a check has found an update, not at every check. A test can thus count or time the
  // offers by what it puts here.
  std::function<bool()> in_use = [] { return false; };
  util::ErrorText refusal;
  std::optional<std::string> install_error;
  RestartOutcome restart_outcome = RestartOutcome::restarted;

  std::vector<std::string> checked_channels;
  std::vector<std::string> installs;
  std::vector<std::filesystem::path> restarts;
  std::vector<std::string> lines;
};

// Clocks that move only when the task sleeps; things the test scheduled happen at their second.
// The program "ends" once they pass `until`.
class FakeClocks {
 public:
  // The three functions are the steady clock, the wall clock and the sleep, in that order. They
  // hold `this`, so the FakeClocks object must outlive the task and stay where it is. The two
  // clocks advance together with `elapsed`; wall_shift alone moves them apart.
  AutoUpdateClocks clocks() {
    return {
        [this] { return std::chrono::steady_clock::time_point(1000h + elapsed); },
        [this] { return std::chrono::system_clock::time_point(500000h + elapsed + wall_shift); },
        [this](std::chrono::seconds time) {
          // Time moves before the events run, so an event planned for 70 s finds `elapsed` at 70 s
          // or later, and the task sees its effect as soon as this sleep returns.
          elapsed += time;
          while (!at.empty() && at.begin()->first <= elapsed) {
            // Taken out of the map and erased before it runs, so an event may itself add to `at`
            // without disturbing this loop.
            auto happening = std::move(at.begin()->second);
            at.erase(at.begin());
            happening();
          }
          // The last second still counts: with `until` at 10 s the check at 10 s takes place, and
          // the sleep after it answers false.
          return elapsed <= until;
        }};
  }

  std::chrono::seconds elapsed{0};
  // Added to the wall clock alone, the way a computer's sleep or a changed clock looks to the
  // task.
  std::chrono::seconds wall_shift{0};
  std::chrono::seconds until{0};
  std::multimap<std::chrono::seconds, std::function<void()>> at;
};

class AutoUpdateTest : public ::testing::Test {
 protected:
  // Runs the task until the clocks reach `until` and answers the log lines.
  std::vector<std::string> run_for(std::chrono::seconds until) {
    clocks_.until = until;
    run_auto_update(host_, clocks_.clocks(), switched_);
    return host_.lines;
  }
  FakeHost host_;
  FakeClocks clocks_;
  std::atomic<bool> switched_{false};
  // Seconds at which in_use was asked, filled by the one test that records them. Checks without an
  // offer leave no entry.
  std::vector<long> check_times_;
};

// Checks fall at 10 s, 910 s and 1810 s, so 1900 s hold three of them. The second answer stays for
// the third check. Since in_use is asked only about an offer, check_times_ holds the first check
// alone.
TEST_F(AutoUpdateTest, ChecksTenSecondsAfterStartThenEveryFifteenMinutes) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0")), Offer(std::nullopt)};
  host_.in_use = [this] {
    check_times_.push_back(clocks_.elapsed.count());
    return true;
  };
  const auto lines = run_for(1900s);
  EXPECT_EQ(check_times_, std::vector<long>{10});
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "info auto-update (start): 0.9.0 on stable waits, the window is in use (1/4)",
                "info auto-update (every 15 min): 0.8.77 is current on stable",
                "info auto-update (every 15 min): 0.8.77 is current on stable",
            }));
  EXPECT_EQ(host_.checked_channels.size(), 3u);
}

// The window counts as not in use by default, so the first check goes straight from the offer to
// install and restart.
TEST_F(AutoUpdateTest, HiddenWindowInstallsAtTheFirstCheckAndRestarts) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0"))};
  const auto lines = run_for(10s);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "info auto-update (start): installing 0.9.0 from stable (this is 0.8.77)",
                       "info auto-update: 0.9.0 installed, restarting",
                   }));
  EXPECT_EQ(host_.installs, std::vector<std::string>{"0.9.0"});
  EXPECT_EQ(host_.restarts,
            std::vector<std::filesystem::path>{"/program/current/ferroquill-desktop"});
}

// A user who stayed on the main page keeps the installed update for the next start. Checking on
// would install the same version anew every 15 minutes and put the same question again.
TEST_F(AutoUpdateTest, PageKeptFromTheRestartEndsTheTaskAfterOneLine) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0"))};
  host_.restart_outcome = RestartOutcome::page_kept;
  const auto lines = run_for(1900s);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "info auto-update (start): installing 0.9.0 from stable (this is 0.8.77)",
                       "info auto-update: 0.9.0 installed, restarting",
                       "info auto-update: the main page was not left, so 0.9.0 starts with the "
                       "next start; no more checks until then",
                   }));
  // In 1900 s there is room for three checks; a single one shows that the task returned by itself
  // and was not stopped by the clocks.
  EXPECT_EQ(host_.checked_channels.size(), 1u);
  EXPECT_EQ(host_.restarts.size(), 1u);
}

// Four checks in a row wait while the user works in the window, the fifth installs; a failed
// install starts the count again, since the user may have been waited for an hour already.
TEST_F(AutoUpdateTest, WindowInUseDefersFourTimesAndAFailedInstallStartsTheCountAgain) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0"))};
  host_.in_use = [] { return true; };
  // The log shows the user's wording for a signature failure in place of this text, so install
  // errors go through the message rules before they are logged.
  host_.install_error = "Signature of the package is invalid";
  // Six checks, the last at exactly 4510 s: waits at 10, 910, 1810 and 2710 s, the failed install
  // at 3610 s, and a new first wait at 4510 s.
  const auto lines = run_for(4510s);
  const std::string waits =
      "info auto-update (every 15 min): 0.9.0 on stable waits, the window is in use (";
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "info auto-update (start): 0.9.0 on stable waits, the window is in use (1/4)",
                waits + "2/4)",
                waits + "3/4)",
                waits + "4/4)",
                "info auto-update (every 15 min): installing 0.9.0 from stable (this is 0.8.77)",
                "warn auto-update: install of 0.9.0 failed: the update's signature does not "
                "match this app's key: not installed",
                waits + "1/4)",
            }));
  EXPECT_TRUE(host_.restarts.empty());
}

TEST_F(AutoUpdateTest, WindowHiddenAfterTwoWaitsInstallsAndLaterWaitsCountFromOne) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0"))};
  int calls = 0;
  // Asked at 10, 910, 1810 and 2710 s. The third call alone says the window is free, so the
  // install comes at 1810 s, and the wait at 2710 s is numbered 1/4 again.
  host_.in_use = [&calls] { return ++calls != 3; };
  const auto lines = run_for(2710s);
  // An ASSERT, because the lines below index into the vector.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(lines[1].ends_with("(2/4)")) << lines[1];
  EXPECT_EQ(lines[2],
            "info auto-update (every 15 min): installing 0.9.0 from stable (this is 0.8.77)");
  EXPECT_EQ(lines[3], "info auto-update: 0.9.0 installed, restarting");
  EXPECT_TRUE(lines[4].ends_with("(1/4)")) << lines[4];
}

// The checks at 10, 910 and 1810 s give a wait, an error and a wait. The error neither raises nor
// clears the count, so the second wait reads 2/4. Its text is logged as it stands.
TEST_F(AutoUpdateTest, FailedCheckBetweenWaitsKeepsTheCount) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0")),
                   util::Failure{"no update information on updates.ferroquill.dev yet"},
                   std::optional<OfferedUpdate>(release("0.9.0"))};
  host_.in_use = [] { return true; };
  const auto lines = run_for(1810s);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with("(1/4)")) << lines[0];
  EXPECT_EQ(lines[1],
            "warn auto-update (every 15 min): check of stable failed: no update information on "
            "updates.ferroquill.dev yet");
  EXPECT_TRUE(lines[2].ends_with("(2/4)")) << lines[2];
}

TEST_F(AutoUpdateTest, WallClockJumpOfAtLeastSixtySixSecondsIsAResume) {
  struct Case {
    std::chrono::seconds jump;
    bool resume;
  };
  // 61 s and 60 s lie on either side of the limit: between two ticks the wall clock then moves 66
  // s or 65 s. A clock set back by 300 s is no resume.
  for (const Case& entry :
       {Case{70s, true}, Case{61s, true}, Case{60s, false}, Case{-300s, false}}) {
    // Fresh for each case, since log lines and elapsed time would otherwise add up.
    FakeHost host;
    FakeClocks clocks;
    // The tick at 70 s sees the wall clock 5 s plus the jump further than at 65 s.
    clocks.at.emplace(70s, [&clocks, &entry] { clocks.wall_shift += entry.jump; });
    // Ends long before the regular check at 910 s, so a second line can come only from the resume.
    clocks.until = 100s;
    run_auto_update(host, clocks.clocks(), switched_);
    std::vector<std::string> expected{"info auto-update (start): 0.8.77 is current on stable"};
    if (entry.resume) expected.push_back("info auto-update (resume): 0.8.77 is current on stable");
    EXPECT_EQ(host.lines, expected) << entry.jump.count();
  }
}

TEST_F(AutoUpdateTest, ChannelSwitchIsCheckedOnceAtTheNextTick) {
  // Raising the flag twice before the tick still gives one check, as it is a flag and not a count.
  // The channel is asked for anew at that check, hence "beta" in the second line.
  clocks_.at.emplace(100s, [this] {
    host_.channel_name = "beta";
    switched_ = true;
    switched_ = true;
  });
  const auto lines = run_for(200s);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "info auto-update (start): 0.8.77 is current on stable",
                       "info auto-update (channel switched): 0.8.77 is current on beta",
                   }));
  // The task lowers the flag when it takes the switch; left up, it would start another check at a
  // later tick.
  EXPECT_FALSE(switched_);
}

TEST_F(AutoUpdateTest, SwitchPendingAtStartIsTakenByTheFirstCheck) {
  // The first check reads the current channel anyway and uses up the flag. Otherwise a "channel
  // switched" line would follow within the 100 s.
  switched_ = true;
  const auto lines = run_for(100s);
  EXPECT_EQ(lines,
            std::vector<std::string>{"info auto-update (start): 0.8.77 is current on stable"});
}

TEST_F(AutoUpdateTest, ProgramThatCannotUpdateItselfInstallsNothing) {
  host_.answers = {std::optional<OfferedUpdate>(release("0.9.0"))};
  host_.refusal = "ferroquill was not started from its install folder";
  const auto lines = run_for(10s);
  EXPECT_EQ(lines.back(),
            "warn auto-update: install of 0.9.0 failed: ferroquill was not started from its "
            "install folder");
  // The refusal is asked for before install, so nothing is downloaded or unpacked for a program
  // that may not replace itself.
  EXPECT_TRUE(host_.installs.empty());
}

TEST_F(AutoUpdateTest, EndingProgramEndsTheTaskBeforeItsFirstCheck) {
  const auto lines = run_for(5s);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(host_.checked_channels.empty());
}

}  // namespace
}  // namespace fq::update
