#include <gtest/gtest.h>

#include "support/headless_app.hpp"

namespace fq::commands {
namespace {

TEST(AppQuit, TheMainPageQuitsAsTheTraysQuitDoesAndNoOtherWindowMay) {
  testing::HeadlessApp app;
  EXPECT_FALSE(app.call("card", "app_quit").ok);
  EXPECT_TRUE(app.shell->exit_codes().empty());

  const auto answer = app.call("main", "app_quit");
  ASSERT_TRUE(answer.ok);
  EXPECT_EQ(answer.value, nullptr);
  EXPECT_EQ(app.shell->exit_codes(), std::vector<int>{0});
}

}  // namespace
}  // namespace fq::commands
