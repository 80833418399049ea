/*
 * Runs the reactions to a second program start, a menu choice and an exit request against a
 * headless shell, and reads the outcome from the shell's own window and link state.
 */
#include "lib/lifetime.hpp"

#include <gtest/gtest.h>

#include "platform/headless/headless_shell.hpp"

namespace fq::lib {
namespace {

using platform::RunEvent;

// The main window starts hidden and minimized, so a test sees it shown only if the code under test
// did that.
class Lifetime : public ::testing::Test {
 protected:
  Lifetime() {
    platform::WindowOptions main;
    main.label = "main";
    main.page = "index.html";
    main.visible = false;
    shell.create_window(main);
    shell.minimize_window("main");
  }
  bool main_shown() const {
    // The window must exist here, as the result is used without a check.
    const auto main = shell.window("main");
    return main->visible && main->focused && !main->minimized;
  }
  platform::headless::HeadlessShell shell;
};

TEST_F(Lifetime, ASecondStartShowsTheMainWindowUnlessHidden) {
  on_second_instance(shell, {"/usr/bin/ferroquill-desktop", "--hidden"});
  EXPECT_FALSE(shell.window("main")->visible);
  on_second_instance(shell, {"/usr/bin/ferroquill-desktop"});
  EXPECT_TRUE(main_shown());
}

TEST_F(Lifetime, ASecondStartHandsItsOneLinkToTheListeners) {
  std::vector<std::string> heard;
  shell.listen_deep_links([&heard](const std::string& payload) { heard.push_back(payload); });
  // Of the three starts only the last is passed on: the first has another argument beside its
  // link, the second an address of another scheme. Listeners receive the link as the text of a
  // JSON array, while the shell also keeps it as a plain string.
  on_second_instance(shell, {"/usr/bin/ferroquill-desktop", "--hidden", "ferroquill://settings"});
  on_second_instance(shell, {"/usr/bin/ferroquill-desktop", "https://example.com/"});
  on_second_instance(shell, {"/usr/bin/ferroquill-desktop", "ferroquill://open?path=/srv/a b"});
  EXPECT_EQ(heard, (std::vector<std::string>{R"(["ferroquill://open?path=/srv/a b"])"}));
  EXPECT_EQ(shell.start_deep_links(),
            (std::vector<std::string>{"ferroquill://open?path=/srv/a b"}));
}

TEST_F(Lifetime, OnlyTheShowMainItemShowsIt) {
  on_menu_event_show_main(shell, "quit");
  // The trailing space shows that the item's id has to match exactly.
  on_menu_event_show_main(shell, "show-main ");
  EXPECT_FALSE(shell.window("main")->visible);
  on_menu_event_show_main(shell, "show-main");
  EXPECT_TRUE(main_shown());
}

TEST_F(Lifetime, AMissingMainWindowIsNoFailure) {
  shell.close_window("main");
  EXPECT_NO_THROW(on_second_instance(shell, {"fq"}));
}

// False refuses the exit. A code lets it through whatever its value, so zero must not be mistaken
// for a missing one.
TEST(ExitCleanup, RefusesExitRequestsWithoutACode) {
  EXPECT_FALSE(exit_cleanup({RunEvent::Kind::exit_requested, std::nullopt}));
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit_requested, 0}));
  EXPECT_TRUE(exit_cleanup({RunEvent::Kind::exit_requested, 3}));
}

}  // namespace
}  // namespace fq::lib
