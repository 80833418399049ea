/*
 * Makes the write of "state.json" fail under a row of editing commands and checks that none of
 * them leaves a half-made change behind. Every case starts a new program with the same shaped
 * record, blocks the file, runs the command and compares the record in memory and the
 * workspace_get answer with those from before. It then unblocks the file and saves something
 * unrelated, because a change left in memory would reach the disk with that later save.
 */
#include "commands/state_edit.hpp"

#include <gtest/gtest.h>

#include "state/load_state.hpp"
#include "state/save_state.hpp"
#include "support/data_folder_app.hpp"
#include "support/log_folder.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using fq::testing::DataFolderApp;
using nlohmann::json;

// The command arguments in the table below spell these ids out as text, so a changed value has to
// be changed there too.
constexpr const char* kStudio = "5555555555555555";
constexpr const char* kPlay = "1111111111111111";
constexpr const char* kApple = "2222222222222222";
constexpr const char* kFolder = "0123456789abcdef";

// A shaped record: a studio, a Google Play account in it and an App Store account, an app folder
// linked to the Play account, an ignore mark, an app studio and settings off their defaults.
state::SavedState shaped_state() {
  state::SavedState saved = state::saved_state_default();
  saved.studios = {{kStudio, "Blue", "sky", std::nullopt, "2025-12-13T18:20:00Z"}};
  saved.accounts = {
      {kPlay, "Play", state::AccountKind::play, "2025-12-13T18:20:00Z", kStudio, std::nullopt, {}},
      {kApple, "Apple", state::AccountKind::apple, "2025-12-13T18:20:00Z", {}, std::nullopt, {}}};
  // The folder is linked to the Play account and has no Apple link, so the project_set_accounts
  // case changes both sides at once.
  saved.projects = {{kFolder, "/srv/apps/space", "Space", kPlay, {}, "2025-12-13T18:20:00Z"}};
  saved.overrides.ignored = {std::string("project:") + kFolder};
  saved.overrides.app_studio = {{std::string("project:") + kFolder, kStudio}};
  // Differs from the 2 that the settings_set case asks for, so a change that stayed in effect
  // would show.
  saved.settings.refresh.parallel = 4;
  return saved;
}

TEST(StateEdit, AFailedWriteLeavesWhatIsInEffectAndWhatTheNextSaveWritesAsTheyWere) {
  testing::test_log_folder();
  // Each row is a command whose arguments are valid for shaped_state(), so the failing write is
  // what stops it. The confirm flag marks the command that asks the user first.
  const struct {
    const char* command;
    const char* args;
    bool confirm = false;
  } cases[] = {
      {"settings_set", R"({"settings": {"refresh": {"parallel": 2}}})"},
      {"overrides_set",
       R"({"overrides": {"unpairs": [{"ios": "ios:2222222222222222:1234567890",
           "android": "android:1111111111111111:com.example.space"}],
           "ignored": ["account:1111111111111111"]}})"},
      {"studio_save", R"({"name": "Green", "color": "teal"})"},
      {"studio_save", R"({"id": "5555555555555555", "name": "Renamed", "color": "rose"})"},
      {"studio_remove", R"({"id": "5555555555555555"})"},
      {"studio_logo", R"({"id": "5555555555555555", "clear": true})"},
      {"account_update", R"({"id": "1111111111111111", "label": "Renamed", "studio": null})"},
      {"account_remove", R"({"id": "2222222222222222"})"},
      {"project_set_accounts",
       R"({"id": "0123456789abcdef", "play": null, "apple": "2222222222222222"})"},
      {"project_remove", R"({"id": "0123456789abcdef"})"},
      {"app_reset", "{}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    DataFolderApp program;
    ASSERT_EQ(state::save_state(program.data_dir(), shaped_state()), std::nullopt);
    // As read back, so the comparisons below see what a file holds.
    const state::SavedState before = state::load_state_file(program.data_dir()).state;
    *program.app.state.saved_state.lock() = before;
    // Taken while the file is still in order, as the answer the page must get again after the
    // failure.
    const auto shown = program.call("workspace_get").value;

    const fs::path file = program.data_dir() / "state.json";
    fs::remove(file);
    // A folder with something in it now stands where the file belongs, so the new file cannot take
    // its place. That gives the system's error 21 in the answer.
    fs::create_directories(file / "held");
    // Without this answer app_reset would not be confirmed and would never get as far as the
    // write.
    if (c.confirm) program.app.shell->answer_message_dialog(true);
    const auto answer = program.call(c.command, json::parse(c.args));
    EXPECT_EQ(answer.value, DataFolderApp::error("Is a directory (os error 21)"));
    // The command must not have put its change into effect before the write succeeded.
    EXPECT_EQ(*program.app.state.saved_state.lock(), before);
    EXPECT_EQ(program.call("workspace_get").value, shown);

    // The next save of another kind writes the record as it was, with its own change alone.
    fs::remove_all(file);
    const auto later = program.call("studio_save", {{"name", "Later"}, {"color", "amber"}});
    ASSERT_TRUE(later.ok) << later.value;
    state::SavedState written = state::load_state_file(program.data_dir()).state;
    // One studio before makes two now. Had the failed "Green" studio stayed in memory, there would
    // be three.
    ASSERT_EQ(written.studios.size(), before.studios.size() + 1);
    EXPECT_EQ(written.studios.back().name, "Later");
    // With the new studio taken off, the rest must equal the old record. This catches leftovers in
    // accounts, projects, overrides and settings alike.
    written.studios.pop_back();
    EXPECT_EQ(written, before);
  }
}

}  // namespace
}  // namespace fq::commands
