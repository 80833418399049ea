/*
 * Checks the two commands that let the user choose an image or a price sheet for an app folder.
 * The fixture registers one folder, and pick() queues the dialog's answer in the headless shell
 * before it calls the command. The tests then compare the command's answer with the dialogs the
 * shell recorded, so what the user was shown and what was checked after the choice are covered
 * apart.
 */
#include "commands/folders/file_pickers.hpp"

#include <gtest/gtest.h>

#include "support/data_folder_app.hpp"
#include "support/log_folder.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using platform::FileDialog;

// A name needs something before its last dot, so ".png" has no extension, and "photo.png.txt"
// counts as txt. Case is ignored but the whole extension must match: "pn" and "pngg" both miss.
TEST(HasExtension, AfterTheLastDotWithoutRegardToCase) {
  const struct {
    const char* name;
    bool image;
  } cases[] = {
      {"photo.png", true}, {"photo.JPG", true},   {"photo.jpeg", true},
      {"a.b.Jpeg", true},  {"photo.webp", false}, {"photo.png.txt", false},
      {"photo", false},    {".png", false},       {"photo.", false},
      {"photo.pn", false}, {"photo.pngg", false}, {"photo.p\xc3\xa9g", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has_extension(c.name, {"png", "jpg", "jpeg"}), c.image) << c.name;
  }
  EXPECT_TRUE(has_extension("prices.CSV", {"csv"}));
  EXPECT_FALSE(has_extension("prices.tsv", {"csv"}));
}

class FilePickers : public ::testing::Test {
 protected:
  FilePickers() {
    testing::test_log_folder();
    program_.app.state.saved_state.lock()->projects = {
        {"00000000000000a1", folder().string(), "Star Run", {}, {}, "t"}};
  }
  std::filesystem::path folder() const { return program_.dir / "star-run"; }
  platform::headless::HeadlessShell& shell() { return *program_.app.shell; }
  // The answer has to be queued before the call, because the command asks the shell for a file
  // while it runs. A nullopt file stands for a cancelled dialog.
  platform::Answer pick(const std::string& command, std::optional<std::filesystem::path> file,
                        const std::string& id = "00000000000000a1") {
    shell().answer_file_dialog(std::move(file));
    return program_.call(command, {{"projectId", id}});
  }

  testing::DataFolderApp program_;
};

TEST_F(FilePickers, DialogsStartInTheAppFolderAndAnswerThePathAsChosen) {
  // Not made canonical: the page gets what the dialog gave.
  const auto image = folder() / "art" / ".." / "art" / "Icon.PNG";
  EXPECT_EQ(pick("image_pick", image).value, image.string());
  const auto sheet = folder() / "prices.CSV";
  EXPECT_EQ(pick("price_sheet_pick", sheet).value, sheet.string());

  const auto dialogs = shell().dialogs();
  // Stops on a wrong count, since the indexing below would run past the end.
  ASSERT_EQ(dialogs.size(), 2u);
  const auto& image_dialog = std::get<FileDialog>(dialogs[0]);
  EXPECT_EQ(image_dialog.kind, FileDialog::Kind::open_file);
  EXPECT_EQ(image_dialog.title, "Choose an image (PNG or JPEG)");
  EXPECT_EQ(image_dialog.filters,
            (std::vector<platform::FileFilter>{{"Image", {"png", "jpg", "jpeg"}}}));
  EXPECT_EQ(image_dialog.folder, folder());
  EXPECT_EQ(image_dialog.parent, "main");
  const auto& sheet_dialog = std::get<FileDialog>(dialogs[1]);
  EXPECT_EQ(sheet_dialog.title, "Choose a price sheet (CSV)");
  EXPECT_EQ(sheet_dialog.filters, (std::vector<platform::FileFilter>{{"CSV", {"csv"}}}));
  EXPECT_EQ(sheet_dialog.folder, folder());
}

TEST_F(FilePickers, RefusalsCancelsAndUnknownFolders) {
  const auto error = testing::DataFolderApp::error;
  // The dialog's filters do not bind its answer: the shell hands back a webp file, and the command
  // itself refuses it by extension.
  EXPECT_EQ(pick("image_pick", folder() / "photo.webp").value, error("pick a .png or .jpg file"));
  EXPECT_EQ(pick("image_pick", folder() / "photo").value, error("pick a .png or .jpg file"));
  EXPECT_EQ(pick("price_sheet_pick", folder() / "prices.tsv").value,
            error("a price sheet is a .csv file"));
  for (const char* command : {"image_pick", "price_sheet_pick"}) {
    const auto cancelled = pick(command, std::nullopt);
    // Cancelling is a success with a null value, which keeps it apart from a refusal.
    EXPECT_TRUE(cancelled.ok);
    EXPECT_EQ(cancelled.value, nullptr);
  }
  // Dialogs opened so far; an equal count after the next call shows that the project id is looked
  // up first.
  const auto opened = shell().dialogs().size();
  EXPECT_EQ(program_.call("image_pick", {{"projectId", "nope"}}).value, error("unknown project"));
  EXPECT_EQ(shell().dialogs().size(), opened) << "no dialog for an unknown folder";
}

}  // namespace
}  // namespace fq::commands
