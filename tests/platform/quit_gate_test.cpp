#include "platform/quit_gate.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fq::platform
