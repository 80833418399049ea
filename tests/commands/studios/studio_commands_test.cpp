/*
 * Exercises the studio_save, studio_remove and studio_logo commands by calling them in a test
 * program with its own data folder. Tests create studios by command, take the ids from the
 * answers, and compare the answer, the state in memory and the state file read back from disk.
 * Setting a logo also needs a file dialog, which the test answers either before the call or, in
 * the last test, while the dialog is open. gtest builds a new fixture for each test, so the
 * expected studio counts start from an empty list.
 */
#include <gtest/gtest.h>

#include "state/load_state.hpp"
#include "state/logo_image.hpp"
#include "state/saved_state.hpp"
#include "support/data_folder_app.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::DataFolderApp;

constexpr const char* kColourMessage =
    "colour: one of indigo, violet, rose, amber, emerald, teal, sky, slate";

class StudioCommands : public ::testing::Test {
 protected:
  platform::Answer save(json args) { return p_.call("studio_save", std::move(args)); }
  // Uses EXPECT because gtest's ASSERT macros only work in functions that return void. After a
  // failed save the caller therefore goes on with the error value.
  json created(const std::string& name, const std::string& color = "teal") {
    const auto answer = save({{"name", name}, {"color", color}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value;
  }
  // The dialog's answer is handed over before the call, so it is ready when the command asks for a
  // file. No file stands for a cancelled dialog.
  platform::Answer logo(const std::string& id, std::optional<fs::path> file) {
    p_.app.shell->answer_file_dialog(std::move(file));
    return p_.call("studio_logo", {{"id", id}, {"clear", false}});
  }
  fs::path picture(const std::string& name, const std::string& bytes) {
    const fs::path path = p_.dir / name;
    testing::write_file(path, bytes);
    return path;
  }
  // Returns a copy made while the temporary lock is held; the lock is free again once the
  // statement ends, so callers can compare at leisure.
  state::SavedState saved() { return *p_.app.state.saved_state.lock(); }
  // Parses the state file afresh, so it shows what a command really wrote and not what it merely
  // changed in memory.
  state::SavedState on_disk() { return state::load_state_file(p_.data_dir()).state; }

  DataFolderApp p_;
};

// Names are trimmed and then measured, while colours must match exactly: "Indigo" and " teal" are
// both refused. The name is checked first, so an empty name with the unknown colour "purple" gets
// the name message.
TEST_F(StudioCommands, NamesAndColoursOutOfRangeGetTheirMessages) {
  const std::string name_message = "studio name: 1 to 48 characters";
  std::string greek48;
  for (int i = 0; i < 48; ++i) greek48 += "\xCE\xB1";  // α, two bytes each
  // The limit counts characters, not bytes: 48 alphas take 96 bytes and pass, and one more "a"
  // makes 49 and fails. Trimming covers Unicode blanks such as U+3000 (E3 80 80), whereas control
  // characters inside or at the end of a name, U+0085 (C2 85) included, cause a refusal.
  const struct {
    std::string name;
    std::string color;
    const char* refusal;  // nullptr: accepted
    std::string saved_name;
  } cases[] = {
      {greek48, "indigo", nullptr, greek48},
      {greek48 + "a", "indigo", name_message.c_str(), ""},
      {"  \t Stars \xE3\x80\x80", "slate", nullptr, "Stars"},
      {"   ", "teal", name_message.c_str(), ""},
      {"", "teal", name_message.c_str(), ""},
      {"Tab\there", "teal", name_message.c_str(), ""},
      {"Del\x7F", "teal", name_message.c_str(), ""},
      {"Next\xC2\x85line", "teal", name_message.c_str(), ""},
      {"Fine", "Indigo", kColourMessage, ""},
      {"Fine", " teal", kColourMessage, ""},
      {"Fine", "", kColourMessage, ""},
      {"", "purple", name_message.c_str(), ""},
  };
  for (const auto& test : cases) {
    const auto answer = save({{"name", test.name}, {"color", test.color}});
    if (test.refusal) {
      EXPECT_EQ(answer.value, DataFolderApp::error(test.refusal)) << test.name;
      continue;
    }
    ASSERT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["name"], test.saved_name);
    EXPECT_EQ(answer.value["color"], test.color);
  }
  // Only the two accepted rows, the Greek name and "Stars", may have left a studio; a refused save
  // stores nothing.
  EXPECT_EQ(saved().studios.size(), 2u);
  EXPECT_EQ(on_disk().studios, saved().studios);
}

TEST_F(StudioCommands, CreatesUpToAHundredAndEditsKeepIdLogoAndCreationTime) {
  const json first = created("First", "rose");
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(first["id"].get<std::string>().size(), 16u);
  EXPECT_TRUE(first["logo"].is_null());
  // With "First" this adds 99 more and reaches exactly 100, so the next save is the first one over
  // the limit.
  for (int i = 1; i < 100; ++i) created("Studio " + std::to_string(i));
  EXPECT_EQ(save({{"name", "One too many"}, {"color", "sky"}}).value,
            DataFolderApp::error("at most 100 studios"));

  const std::string id = first["id"];
  // The four signature bytes are enough to pass as a PNG. They come back below as the data URL
  // ending in iVBORw==.
  ASSERT_TRUE(logo(id, picture("logo.png", "\x89PNG")).ok);
  const auto edited = save({{"id", id}, {"name", "Renamed"}, {"color", "amber"}});
  ASSERT_TRUE(edited.ok) << edited.value;
  EXPECT_EQ(edited.value["id"], id);
  EXPECT_EQ(edited.value["name"], "Renamed");
  EXPECT_EQ(edited.value["color"], "amber");
  EXPECT_EQ(edited.value["logo"], "data:image/png;base64,iVBORw==");
  // The conversion gives both sides the same JSON type before they are compared.
  EXPECT_EQ(json(edited.value["created"]), first["created"]);
  EXPECT_EQ(saved().studios.size(), 100u);
  EXPECT_EQ(on_disk().studios.front().name, "Renamed");

  EXPECT_EQ(save({{"id", "0000000000000000"}, {"name", "X"}, {"color", "sky"}}).value,
            DataFolderApp::error("unknown studio"));
}

TEST_F(StudioCommands, RemovingAStudioClearsWhatPointsAtIt) {
  const std::string gone = created("Gone")["id"];
  const std::string kept = created("Kept")["id"];
  {
    // The guard lives only in this block, so the lock is released before studio_remove is called.
    auto state = p_.app.state.saved_state.lock();
    state->accounts = {
        {"aaaaaaaaaaaaaaaa", "A", state::AccountKind::play, "t", gone, "a", std::nullopt},
        {"bbbbbbbbbbbbbbbb", "B", state::AccountKind::apple, "t", kept, "b", std::nullopt}};
    // Two of the three entries point at the removed studio. They must vanish entirely, whereas an
    // account stays and only loses its studio.
    state->overrides.app_studio = {{"project:p1", gone}, {"project:p2", kept}, {"ios:x:1", gone}};
  }
  ASSERT_TRUE(p_.call("studio_remove", {{"id", gone}}).value.is_null());
  const state::SavedState after = on_disk();
  ASSERT_EQ(after.studios.size(), 1u);
  EXPECT_EQ(after.studios[0].id, kept);
  EXPECT_EQ(after.accounts[0].studio, std::nullopt);
  EXPECT_EQ(after.accounts[1].studio, kept);
  EXPECT_EQ(after.overrides.app_studio, (std::vector<state::AppStudio>{{"project:p2", kept}}));
  EXPECT_EQ(after, saved());
  // An id that names no studio changes nothing and is no error.
  EXPECT_TRUE(p_.call("studio_remove", {{"id", "nothing"}}).ok);
  EXPECT_EQ(on_disk(), after);
}

TEST_F(StudioCommands, LogosAreCheckedPickedOrClearedAndSaved) {
  const std::string id = created("Logo")["id"];
  std::string too_large = "\x89PNG";
  // One byte over the limit, behind a valid PNG signature, so that size is the only ground for
  // refusal.
  too_large.resize(state::kMaxLogoBytes + 1, 'x');
  const struct {
    std::optional<fs::path> file;
    nlohmann::ordered_json answer;  // the error, or null for a cancelled dialog
  } refused[] = {
      {picture("big.png", too_large), DataFolderApp::error("logo: at most 256 KB")},
      {picture("anim.gif", "GIF89a..."), DataFolderApp::error("logo: a PNG, JPEG or WebP image")},
      {p_.dir / "missing.png", DataFolderApp::error("No such file or directory (os error 2)")},
      {std::nullopt, nullptr},
  };
  for (const auto& test : refused) {
    EXPECT_EQ(logo(id, test.file).value, test.answer);
    EXPECT_EQ(saved().studios[0].logo, std::nullopt);
  }
  EXPECT_FALSE(fs::exists(p_.data_dir() / "state.json.tmp"));

  const auto set = logo(id, picture("mark.jpg", "\xFF\xD8\xFF\xE0"));
  ASSERT_TRUE(set.ok) << set.value;
  EXPECT_EQ(set.value["logo"], "data:image/jpeg;base64,/9j/4A==");
  EXPECT_EQ(on_disk().studios[0].logo, "data:image/jpeg;base64,/9j/4A==");

  // Counted after the earlier logo calls, because the shell keeps the dialogs already answered; an
  // equal count afterwards proves that clearing opened none.
  const std::size_t dialogs = p_.app.shell->dialogs().size();
  const auto cleared = p_.call("studio_logo", {{"id", id}, {"clear", true}});
  ASSERT_TRUE(cleared.ok) << cleared.value;
  EXPECT_TRUE(cleared.value["logo"].is_null());
  EXPECT_EQ(on_disk().studios[0].logo, std::nullopt);
  EXPECT_EQ(p_.app.shell->dialogs().size(), dialogs) << "clearing opens no dialog";

  EXPECT_EQ(p_.call("studio_logo", {{"id", "0000000000000000"}, {"clear", true}}).value,
            DataFolderApp::error("unknown studio"));
  const auto dialog = std::get<platform::FileDialog>(p_.app.shell->dialogs().front());
  EXPECT_EQ(dialog.title, "Studio logo (PNG, JPEG or WebP)");
}

// The dialog is open without the lock; a studio removed meanwhile gets no logo.
TEST_F(StudioCommands, AStudioRemovedWhileTheDialogIsOpenGetsNoLogo) {
  const std::string id = created("Brief")["id"];
  // invoke returns a pending answer instead of waiting, which lets the test remove the studio
  // between the opening of the dialog and its answer. Waiting for the open dialog fixes that
  // order; without it the removal could come before the command looks up the studio.
  auto pending = p_.app.shell->invoke("main", "studio_logo", json{{"id", id}, {"clear", false}});
  ASSERT_TRUE(p_.app.shell->wait_for_open_dialogs(1));
  ASSERT_TRUE(p_.call("studio_remove", {{"id", id}}).ok);
  p_.app.shell->answer_file_dialog(picture("late.png", "\x89PNG"));
  ASSERT_TRUE(p_.app.shell->run_until_ready(pending));
  EXPECT_EQ(pending.get().value, DataFolderApp::error("unknown studio"));
  EXPECT_TRUE(on_disk().studios.empty());
}

}  // namespace
}  // namespace fq::commands
