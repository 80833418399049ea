#include "platform/quit_gate.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace fq::platform {
namespace {

using Step = QuitGate::Next;

TEST(QuitGate, OnlyAQuitThatAskedEndsWhenThePageCloses) {
  QuitGate gate;
  // A reload's confirmation, answered either way, asks for no quit.
  gate.answered(true);
  gate.answered(false);
  EXPECT_EQ(gate.page_closed(), std::nullopt);

  EXPECT_EQ(gate.request(3), Step::ask_page);
  EXPECT_EQ(gate.request(0), Step::wait);
  gate.answered(true);
  EXPECT_EQ(gate.page_closed(), 3) << "the quit that asked keeps its code";
  EXPECT_EQ(gate.page_closed(), std::nullopt) << "a quit ends once";
}

TEST(QuitGate, StayingDropsTheQuitAndTheNextOneAsksAgain) {
  QuitGate gate;
  ASSERT_EQ(gate.request(0), Step::ask_page);
  gate.answered(false);
  EXPECT_EQ(gate.page_closed(), std::nullopt);
  EXPECT_EQ(gate.request(0), Step::ask_page);
  EXPECT_EQ(gate.page_closed(), 0);
}

// A restart asks the same question as a quit. It goes on only when the page let itself be left
// for it alone: a quit asked meanwhile ends the program instead, and a user who stays keeps it.
TEST(QuitGate, RestartGoesOnOnlyWhenThePageWasLeftForItAlone) {
  struct Case {
    const char* name;
    bool quit_first;  // a quit asked before the restart (else none, or one joining it)
    bool quit_joins;
    bool leave;  // the user's answer; leaving closes the page
    std::optional<int> exit_code;
    bool restart;
  };
  for (const Case& entry : {
           Case{"alone, page closed", false, false, true, std::nullopt, true},
           Case{"alone, user stayed", false, false, false, std::nullopt, false},
           Case{"quit joins, page closed", false, true, true, 5, false},
           Case{"joins a quit, page closed", true, false, true, 5, false},
           Case{"joins a quit, user stayed", true, false, false, std::nullopt, false},
       }) {
    QuitGate gate;
    std::vector<bool> heard;
    if (entry.quit_first) {
      ASSERT_EQ(gate.request(5), Step::ask_page) << entry.name;
    }
    const auto asked = gate.request_restart([&heard](bool restart) { heard.push_back(restart); });
    EXPECT_EQ(asked, entry.quit_first ? Step::wait : Step::ask_page) << entry.name;
    if (entry.quit_joins) {
      EXPECT_EQ(gate.request(5), Step::wait) << entry.name;
    }
    EXPECT_TRUE(heard.empty()) << entry.name << ": heard before the page answered";

    gate.answered(entry.leave);
    if (entry.leave) {
      EXPECT_TRUE(heard.empty()) << entry.name << ": the page is not closed yet";
    }
    // After staying the page is not closed; a stray close must not revive the question.
    EXPECT_EQ(gate.page_closed(), entry.exit_code) << entry.name;
    EXPECT_EQ(heard, std::vector<bool>{entry.restart}) << entry.name << ": heard once";
    EXPECT_EQ(gate.request_restart([](bool) {}), Step::ask_page)
        << entry.name << ": the next request asks anew";
  }
}

// The view's close may come before a busy page answered its before-unload question (the engine
// stops waiting after a few milliseconds); only the page's own answer, or its end, lets a quit go
// on. The steps are the shell's: "close" the view's signal, "question" the page's leave question,
// "stay"/"leave" the user's answer (a leave confirms as a close does), "reply" the round trip's
// answer for the oldest ticket handed out, "quit" another quit.
TEST(QuitGate, AQuitWaitsForTheAnswerOfASlowPage) {
  struct Case {
    const char* name;
    std::vector<std::string_view> steps;
    std::optional<std::size_t> ends_at;  // the step whose answer ends the program with code 0
  };
  for (const Case& entry : {
           Case{"the page lets itself go", {"close", "reply"}, 1},
           Case{"a slow page asks its user, who leaves",
                {"close", "question", "leave", "close", "reply"},
                4},
           Case{"the round trip passes the open question",
                {"close", "question", "reply", "leave", "reply"},
                4},
           Case{"a slow page asks its user, who stays",
                {"close", "question", "stay", "reply", "close"},
                std::nullopt},
           Case{"the answer of an earlier question settles nothing",
                {"close", "question", "stay", "quit", "close", "reply", "question", "reply"},
                std::nullopt},
       }) {
    QuitGate gate;
    ASSERT_EQ(gate.request(0), Step::ask_page) << entry.name;
    std::vector<unsigned> tickets;
    std::optional<std::size_t> ended;
    const auto close = [&] {
      if (const auto ticket = gate.view_closing()) tickets.push_back(*ticket);
    };
    for (std::size_t step = 0; step < entry.steps.size(); ++step) {
      const std::string_view name = entry.steps[step];
      std::optional<int> code;
      if (name == "close") {
        close();
      } else if (name == "question") {
        gate.question_shown();
      } else if (name == "stay" || name == "leave") {
        gate.answered(name == "leave");
        if (name == "leave") close();
      } else if (name == "quit") {
        gate.request(0);
      } else {
        ASSERT_EQ(name, "reply");
        ASSERT_FALSE(tickets.empty()) << entry.name << ": no round trip at step " << step;
        code = gate.page_answered(tickets.front());
        tickets.erase(tickets.begin());
      }
      if (code) {
        EXPECT_EQ(*code, 0) << entry.name;
        EXPECT_FALSE(ended) << entry.name << ": ended twice";
        ended = step;
      }
    }
    EXPECT_EQ(ended, entry.ends_at) << entry.name;
  }
}

TEST(QuitGate, ARestartWaitsForTheAnswerOfASlowPageToo) {
  QuitGate gate;
  std::vector<bool> heard;
  ASSERT_EQ(gate.request_restart([&heard](bool restart) { heard.push_back(restart); }),
            Step::ask_page);
  const auto ticket = gate.view_closing();
  ASSERT_TRUE(ticket);
  EXPECT_EQ(gate.view_closing(), std::nullopt) << "one round trip at a time";
  gate.question_shown();
  EXPECT_EQ(gate.page_answered(*ticket), std::nullopt);
  EXPECT_TRUE(heard.empty()) << "decided while the user was still asked";
  gate.answered(true);
  const auto confirmed = gate.view_closing();
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(gate.page_answered(*confirmed), std::nullopt) << "a restart has no exit code";
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST(QuitGate, AViewClosingWhileNothingAsksStartsNoRoundTrip) {
  QuitGate gate;
  EXPECT_EQ(gate.view_closing(), std::nullopt);
}

}  // namespace
}  // namespace fq::platform
