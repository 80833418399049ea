/*
 * Calls state_reset from the main window of a headless app, once cancelled and once confirmed,
 * with the dialog answer set before each call. The data folder lies inside the home folder, which
 * is why the backup's path starts with "~".
 */
#include <gtest/gtest.h>

#include "support/headless_app.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"

namespace fq::commands {
namespace {

// The page's reset button: a confirmation over the main window, then the backup's name.
TEST(StateResetCommand, AsksOverTheMainWindowAndAnswersTheBackup) {
  fq::testing::test_log_folder();
  fq::testing::TempDir home;
  fq::testing::HeadlessApp app;
  app.state.home_dir = home.path();
  app.state.data_dir = home / "data";
  std::filesystem::create_directories(app.state.data_dir);
  fq::testing::write_file(app.state.data_dir / "state.json", "{}");

  app.shell->answer_message_dialog(false);
  EXPECT_EQ(app.call("main", "state_reset").value, nullptr);
  EXPECT_TRUE(std::filesystem::exists(app.state.data_dir / "state.json"));

  app.shell->answer_message_dialog(true);
  const auto answer = app.call("main", "state_reset");
  ASSERT_TRUE(answer.ok);
  ASSERT_TRUE(answer.value.is_string());
  // Only the start is compared, since no fixed clock is set here and the rest of the name varies.
  EXPECT_TRUE(answer.value.get<std::string>().starts_with("~/data/state.json.reset-"));

  const auto dialogs = app.shell->dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  // Each call asked once, so index 1 is the confirmed one.
  const auto& asked = std::get<platform::MessageDialog>(dialogs[1]);
  EXPECT_EQ(asked.title, "Reset saved state?");
  EXPECT_EQ(asked.ok_label, "Reset and keep a backup");
  EXPECT_EQ(asked.cancel_label, "Cancel");
  EXPECT_EQ(asked.parent, "main");
}

}  // namespace
}  // namespace fq::commands
