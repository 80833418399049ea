#include "platform/quit_gate.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fq::platform {
namespace {

using Next = QuitGate::Next;

TEST(QuitGate, OnlyAQuitThatAskedEndsWhenThePageCloses) {
  QuitGate gate;
  // A reload's confirmation, answered either way, asks for no quit.
  gate.answered(true);
  gate.answered(false);
  EXPECT_EQ(gate.page_closed(), std::nullopt);

  EXPECT_EQ(gate.request(3), Next::ask_page);
  EXPECT_EQ(gate.request(0), Next::wait);
  gate.answered(true);
  EXPECT_EQ(gate.page_closed(), 3) << "the quit that asked keeps its code";
  EXPECT_EQ(gate.page_closed(), std::nullopt) << "a quit ends once";
}

TEST(QuitGate, StayingDropsTheQuitAndTheNextOneAsksAgain) {
  QuitGate gate;
  ASSERT_EQ(gate.request(0), Next::ask_page);
  gate.answered(false);
  EXPECT_EQ(gate.page_closed(), std::nullopt);
  EXPECT_EQ(gate.request(0), Next::ask_page);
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
      ASSERT_EQ(gate.request(5), Next::ask_page) << entry.name;
    }
    const auto asked = gate.request_restart([&heard](bool restart) { heard.push_back(restart); });
    EXPECT_EQ(asked, entry.quit_first ? Next::wait : Next::ask_page) << entry.name;
    if (entry.quit_joins) {
      EXPECT_EQ(gate.request(5), Next::wait) << entry.name;
    }
    EXPECT_TRUE(heard.empty()) << entry.name << ": heard before the page answered";

    gate.answered(entry.leave);
    if (entry.leave) {
      EXPECT_TRUE(heard.empty()) << entry.name << ": the page is not closed yet";
    }
    // After staying the page is not closed; a stray close must not revive the question.
    EXPECT_EQ(gate.page_closed(), entry.exit_code) << entry.name;
    EXPECT_EQ(heard, std::vector<bool>{entry.restart}) << entry.name << ": heard once";
    EXPECT_EQ(gate.request_restart([](bool) {}), Next::ask_page)
        << entry.name << ": the next request asks anew";
  }
}

}  // namespace
}  // namespace fq::platform
