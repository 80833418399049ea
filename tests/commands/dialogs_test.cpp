/*
 * Shows dialogs through run_dialog and ask_confirm on a headless shell, which takes its answers
 * from the test and records each request. An answer is therefore handed to the shell before the
 * dialog that uses it is shown. The recorded requests are then compared whole with the expected
 * ones, so a changed text, filter, button, folder or parent window fails. The last part checks how
 * a shell failure reaches the caller.
 */
#include "commands/dialogs.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/fake_caller.hpp"
#include "support/headless_app.hpp"

namespace fq::commands {
namespace {

using platform::FileDialog;
using platform::MessageDialog;
using platform::headless::DialogRequest;
namespace fs = std::filesystem;

// Both reset texts are written out in full here, so a change to what the user is told before
// confirming has to be made in two places.
const std::string kStateReset =
    "ferroquill forgets its studios, pairing and settings, and starts again from the machine's "
    "accounts and app folders.\n\nNothing is deleted: the saved state is kept as a backup file in "
    "the app data folder, store keys stay in ~/.ferroquill/credentials, and your app folders are "
    "not touched.";
const std::string kAppReset =
    "Forgets studios, labels, pairing, the ignore list, settings and saved store reads of this "
    "app.\n\nThe store accounts in ~/.ferroquill/credentials and the app folder list in "
    "~/.ferroquill/projects.json stay: the ferroquill CLI uses them too (remove an account in "
    "Accounts first to remove its key). Downloaded tools stay. This cannot be undone.";

// Folder and file name stay empty for pickers that suggest none. The parent is fixed to "main",
// the same window the cases pass in.
FileDialog file_dialog(FileDialog::Kind kind, std::string title,
                       std::vector<platform::FileFilter> filters,
                       std::optional<fs::path> folder = std::nullopt,
                       std::optional<std::string> name = std::nullopt) {
  // Filled by position, so this order has to follow the members of FileDialog.
  return {kind, std::move(title), std::move(filters), std::move(folder), std::move(name), "main"};
}

TEST(DialogTasks, ShowTheirTextsFiltersAndButtonsOnTheBlockingPool) {
  testing::HeadlessApp app;
  platform::Shell& shell = *app.shell;
  const Parent main = "main";
  const fs::path app_folder = "/home/u/game";
  using Kind = FileDialog::Kind;
  // `show` returns nothing: what the picker answers is dropped, and only the request it made is
  // compared.
  const struct {
    std::function<void()> show;
    DialogRequest expected;
  } cases[] = {
      {[&] { pick_image_blocking(shell, main, app_folder); },
       file_dialog(Kind::open_file, "Choose an image (PNG or JPEG)",
                   {{"Image", {"png", "jpg", "jpeg"}}}, app_folder)},
      {[&] { pick_price_sheet_blocking(shell, main, app_folder); },
       file_dialog(Kind::open_file, "Choose a price sheet (CSV)", {{"CSV", {"csv"}}}, app_folder)},
      {[&] { pick_studio_logo_blocking(shell, main); },
       file_dialog(Kind::open_file, "Studio logo (PNG, JPEG or WebP)",
                   {{"Image", {"png", "jpg", "jpeg", "webp"}}})},
      {[&] {
         pick_file_blocking(shell, main, "App Store Connect API key (.p8)", {"API key", {"p8"}});
       },
       file_dialog(Kind::open_file, "App Store Connect API key (.p8)", {{"API key", {"p8"}}})},
      {[&] { pick_folder_blocking(shell, main, "Add an app folder (with ferroquill.config.ts)"); },
       file_dialog(Kind::folder, "Add an app folder (with ferroquill.config.ts)", {})},
      {[&] {
         // The extension serves twice in the expected filter, as its label and as its pattern:
         // "csv" gives {"csv", {"csv"}}.
         pick_export_path_blocking(shell, main, "report.csv", "csv", fs::path("/home/u/Downloads"));
       },
       file_dialog(Kind::save_file, "Export", {{"csv", {"csv"}}}, fs::path("/home/u/Downloads"),
                   "report.csv")},
      {[&] { pick_export_path_blocking(shell, main, "notes.md", "md", std::nullopt); },
       file_dialog(Kind::save_file, "Export", {{"md", {"md"}}}, std::nullopt, "notes.md")},
      {[&] { confirm_dialog_blocking(shell, "Write?", "It changes the store.", "Apply", main); },
       MessageDialog{"Write?", "It changes the store.", "Apply", "Cancel", main}},
      {[&] { confirm_state_reset_blocking(shell, main); },
       MessageDialog{"Reset saved state?", kStateReset, "Reset and keep a backup", "Cancel", main}},
      {[&] { confirm_app_reset_blocking(shell, main); },
       MessageDialog{"Reset ferroquill desktop?", kAppReset, "Reset", "Cancel", main}},
  };
  for (const auto& c : cases) {
    // The kind of the expected request decides which kind of answer to queue: no file for a file
    // dialog, false for a message.
    if (std::holds_alternative<FileDialog>(c.expected)) {
      app.shell->answer_file_dialog(std::nullopt);
    } else {
      app.shell->answer_message_dialog(false);
    }
    run_dialog(app.state, c.show);
  }
  const auto shown = app.shell->dialogs();
  // Has to stop the test on a mismatch, since the loop below uses the index of a shown dialog to
  // read `cases`.
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], cases[i].expected) << i;
}

TEST(AskConfirm, TrueOnlyForTheOkButtonAndFailuresBecomeErrors) {
  testing::HeadlessApp app;
  const auto caller = testing::main_page_caller();
  // Two answers are queued at once and used in order: the first question gets true, the second
  // false.
  app.shell->answer_message_dialog(true);
  app.shell->answer_message_dialog(false);
  EXPECT_TRUE(ask_confirm(app.state, "Install?", "Version 1.0", "Install", caller));
  EXPECT_FALSE(ask_confirm(app.state, "Install?", "Version 1.0", "Install", caller));
  // The caller gave neither "Cancel" nor "main" as text: the button label is added on the way, and
  // the parent window is that of the caller.
  EXPECT_EQ(std::get<MessageDialog>(app.shell->dialogs()[0]),
            (MessageDialog{"Install?", "Version 1.0", "Install", "Cancel", "main"}));

  try {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    run_dialog(app.state, []() -> bool { throw platform::ShellError("no display"); });
    // Reached only when nothing was thrown; without it a swallowed ShellError would let the test
    // pass.
    ADD_FAILURE() << "no error";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message(), "no display");
    EXPECT_EQ(error.code(), -1);
  }
}

}  // namespace
}  // namespace fq::commands
