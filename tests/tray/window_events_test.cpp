#include "tray/window_events.hpp"

#include <gtest/gtest.h>

#include "support/headless_app.hpp"

namespace fq::tray {
namespace {

// The program's three kinds of window, each shown and focused in turn.
class WindowEvents : public ::testing::Test {
 protected:
  WindowEvents() {
    auto& shell = *app.shell;
    shell.set_window_event_handler([this, &shell](const platform::WindowEvent& event) {
      return on_window_event(shell, app.state.card, event);
    });
    for (const char* label : {"main", "card", "menu-1"}) shell.show_window(label);
  }
  bool visible(const std::string& label) const { return app.shell->window(label)->visible; }

  fq::testing::HeadlessApp app;
};

TEST_F(WindowEvents, ClosingTheMainWindowOrTheCardOnlyHidesIt) {
  app.shell->set_page_objects_to_leaving(true);
  app.shell->request_close("main");
  app.shell->request_close("card");
  ASSERT_TRUE(app.shell->window("main"));
  ASSERT_TRUE(app.shell->window("card"));
  EXPECT_FALSE(visible("main"));
  EXPECT_FALSE(visible("card"));
  // Hiding loses none of the page's edits, so nothing asks about them.
  EXPECT_EQ(app.shell->leave_confirmations(), 0u);
  EXPECT_TRUE(app.shell->exit_codes().empty());
  // Other windows close as asked.
  app.shell->request_close("menu-1");
  EXPECT_FALSE(app.shell->window("menu-1"));
}

TEST_F(WindowEvents, OnlyTheCardHidesWhenItLosesTheFocus) {
  app.shell->lose_focus("main");
  app.shell->lose_focus("menu-1");
  EXPECT_TRUE(visible("main"));
  EXPECT_TRUE(visible("menu-1"));
  app.shell->lose_focus("card");
  EXPECT_FALSE(visible("card"));
}

}  // namespace
}  // namespace fq::tray
