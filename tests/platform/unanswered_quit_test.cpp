#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/headless_shell.hpp"
#include "platform/quit_gate.hpp"

// A quit past a main page that does not answer (its script caught in a loop): the user who asked
// is asked whether to quit anyway once the limit passed; the system's quit ends after it.
namespace fq::platform::headless {
namespace {

using std::chrono::milliseconds;
constexpr milliseconds kJustBefore = kPageAnswerLimit - milliseconds(1);

// A shell with the main window, whose page the quit asks.
class UnansweredQuit : public ::testing::Test {
 protected:
  UnansweredQuit() { add_main_window(shell); }

  static void add_main_window(HeadlessShell& shell) {
    WindowOptions main;
    main.label = "main";
    main.page = "index.html";
    shell.create_window(main);
  }

  // The questions put to the user whether to quit anyway, from the dialog journal.
  std::vector<MessageDialog> questions() const {
    std::vector<MessageDialog> found;
    for (const auto& dialog : shell.dialogs()) {
      if (const auto* message = std::get_if<MessageDialog>(&dialog)) found.push_back(*message);
    }
    return found;
  }

  HeadlessShell shell;
};

TEST_F(UnansweredQuit, APageThatAnswersInTimeEndsTheQuitAndTheNextQuitHasAWholeLimit) {
  shell.exit(0);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0}) << "a page that answers at once";

  shell.hold_page(true);
  shell.exit(0);
  shell.advance_clock(kPageAnswerLimit / 2);
  shell.hold_page(false);
  EXPECT_EQ(shell.exit_codes(), (std::vector<int>{0, 0})) << "a page that answers late, in time";
  EXPECT_FALSE(shell.question_open());

  shell.hold_page(true);
  shell.exit(0);
  shell.advance_clock(kJustBefore);
  EXPECT_FALSE(shell.question_open()) << "the earlier quit's limit cut this one short";
  shell.advance_clock(milliseconds(1));
  EXPECT_TRUE(shell.question_open());
  EXPECT_EQ(shell.exit_codes().size(), 2u);
}

TEST_F(UnansweredQuit, TheUserIsAskedOnceTheLimitPassesAndQuittingAnywayEnds) {
  shell.hold_page(true);
  shell.exit(3);
  shell.exit(0);  // a second click joins the first quit
  shell.advance_clock(kJustBefore);
  EXPECT_FALSE(shell.question_open()) << "asked before the limit";

  shell.advance_clock(milliseconds(1));
  ASSERT_TRUE(shell.question_open());
  const auto asked = questions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "The window does not answer / Pencere yanıt vermiyor");
  EXPECT_EQ(asked[0].ok_label, "Quit anyway / Yine de çık");
  EXPECT_EQ(asked[0].cancel_label, "Wait / Bekle");
  EXPECT_EQ(asked[0].parent, "main");
  EXPECT_TRUE(shell.exit_codes().empty());

  shell.exit(0);  // quitting again while asked asks nothing more
  shell.advance_clock(kPageAnswerLimit);
  EXPECT_EQ(questions().size(), 1u);

  shell.answer_question(true);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{3}) << "the quit that asked keeps its code";
}

TEST_F(UnansweredQuit, WaitingKeepsTheProgramAndTheQuitWaitsForThePage) {
  shell.hold_page(true);
  shell.exit(0);
  shell.advance_clock(kPageAnswerLimit);
  shell.answer_question(false);
  shell.advance_clock(kPageAnswerLimit * 3);
  EXPECT_FALSE(shell.question_open()) << "asked again without a new quit";
  EXPECT_TRUE(shell.exit_codes().empty());

  // The next quit asks again after its own limit.
  shell.exit(0);
  shell.advance_clock(kJustBefore);
  EXPECT_FALSE(shell.question_open());
  shell.advance_clock(milliseconds(1));
  EXPECT_TRUE(shell.question_open());
  EXPECT_EQ(questions().size(), 2u);

  // The page comes back and lets itself go: the quit goes on, and the late answer settles nothing.
  shell.hold_page(false);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0});
  shell.answer_question(true);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0});
}

TEST_F(UnansweredQuit, AHiddenMainWindowParentsNoQuestion) {
  shell.hide_window("main");
  shell.hold_page(true);
  shell.exit(0);
  shell.advance_clock(kPageAnswerLimit);
  const auto asked = questions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].parent, std::nullopt);
}

// The system's quit (SIGTERM at a logout) has nobody to ask: it ends after the limit, also when it
// comes while the user is being asked.
TEST_F(UnansweredQuit, TheSystemsQuitEndsAfterTheLimitWithoutAsking) {
  for (const bool user_asked_first : {false, true}) {
    HeadlessShell fresh;
    add_main_window(fresh);
    fresh.hold_page(true);
    if (user_asked_first) {
      fresh.exit(0);
      fresh.advance_clock(kPageAnswerLimit);
      ASSERT_TRUE(fresh.question_open());
    }
    fresh.exit_for_system(0);
    fresh.advance_clock(kJustBefore);
    EXPECT_TRUE(fresh.exit_codes().empty()) << user_asked_first;
    fresh.advance_clock(milliseconds(1));
    EXPECT_EQ(fresh.exit_codes(), std::vector<int>{0}) << user_asked_first;
    EXPECT_EQ(fresh.dialogs().size(), user_asked_first ? 1u : 0u) << user_asked_first;
  }
}

// A page with edits that puts its own leave question did answer: whoever asked for the quit, the
// user's answer decides, however long it takes.
TEST_F(UnansweredQuit, ThePagesOwnLeaveQuestionWaitsForTheUser) {
  shell.set_page_objects_to_leaving(true);
  shell.exit_for_system(0);
  ASSERT_TRUE(shell.leave_confirmation_open());
  shell.advance_clock(kPageAnswerLimit * 3);
  EXPECT_TRUE(shell.exit_codes().empty());
  EXPECT_TRUE(shell.dialogs().empty());
  shell.answer_leave_confirmation(true);
  EXPECT_EQ(shell.exit_codes(), std::vector<int>{0});
}

}  // namespace
}  // namespace fq::platform::headless
