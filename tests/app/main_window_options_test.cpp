#include "app/main_window_options.hpp"

#include <gtest/gtest.h>

#include "platform/headless/headless_shell.hpp"

namespace fq::app {
namespace {

// The first start's window: hidden until start-up shows it, centred at 1200 x 780, never smaller
// than 880 x 560, on the built-in page (this build never loads from the development server).
TEST(MainWindow, StartsHiddenCentredAtItsFirstSizeOnTheBuiltInPage) {
  platform::headless::HeadlessShell shell;
  shell.create_window(main_window_options());
  const auto main = shell.window("main");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->url, "fqapp://localhost/index.html");
  EXPECT_FALSE(main->visible);
  EXPECT_EQ(main->rect.width, 1200u);
  EXPECT_EQ(main->rect.height, 780u);
  const platform::WindowOptions& options = main->options;
  EXPECT_EQ(options.title, "ferroquill");
  EXPECT_EQ(options.min_width, 880);
  EXPECT_EQ(options.min_height, 560);
  EXPECT_TRUE(options.centred);
  EXPECT_TRUE(options.resizable);
  EXPECT_FALSE(options.browser_menus);
}

}  // namespace
}  // namespace fq::app
