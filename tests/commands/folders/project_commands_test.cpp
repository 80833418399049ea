/*
 * Exercises the commands that reveal, list, remove and assign accounts to registered app folders,
 * together with the two path rules that reveal rests on. A relative path is first split into plain
 * parts, then resolved on disk, and for opening it must also be of an openable kind; the tests
 * cover these stages separately and then through the whole program. The fixture seeds the saved
 * state with one folder that exists and one that does not. Results are read back from the answers,
 * the headless shell's record of opened paths, the saved state and the files on disk.
 */
#include <gtest/gtest.h>

#include "cache/read_cache.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/folders/project_reveal.hpp"
#include "support/accounts_program.hpp"
#include "support/log_folder.hpp"

namespace fq::commands {
namespace {

using namespace commands;

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using platform::headless::Opened;
using testing::AccountsProgram;

constexpr const char* kOutside = "not a path inside the app folder";
constexpr const char* kNotOpenable = "only folders and the gallery page open from here";

using testing::error_answer;

// Splits on slashes and drops empty and "." parts, so "a/./b//c/" gives a, b, c, yet a leading "."
// is refused. A ".." part is refused even where it would stay inside, as in "a/..", while "x..y"
// is an ordinary name. A drive prefix is refused at the start only: "a/C:" passes. The length
// limit lies at 400 bytes, and an empty path is valid and means the folder itself.
TEST(PlainRelativeParts, KeepsNamesAndRefusesWhatCouldLeaveTheFolder) {
  using Parts = std::vector<std::string>;
  const struct {
    std::string rel;
    std::optional<Parts> parts;
  } cases[] = {
      {"docs", Parts{"docs"}},
      {"site/index.html", Parts{"site", "index.html"}},
      {"a/./b//c/", Parts{"a", "b", "c"}},
      {".ferroquill/reports", Parts{".ferroquill", "reports"}},
      {"x..y/..z", Parts{"x..y", "..z"}},
      {"a/C:", Parts{"a", "C:"}},
      {"", Parts{}},
      {"../other", std::nullopt},
      {"a/../../b", std::nullopt},
      {"a/..", std::nullopt},
      {"./a", std::nullopt},
      {".", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"//server/share", std::nullopt},
      {"C:/x", std::nullopt},
      {"c:", std::nullopt},
      {"a\\b", std::nullopt},
      {"a\nb", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
      {"a\x7f", std::nullopt},
      {"a\xc2\x85", std::nullopt},  // U+0085, a C1 control
      {"caf\xc3\xa9", Parts{"caf\xc3\xa9"}},
      {"\xc2\xa0x", Parts{"\xc2\xa0x"}},  // U+00A0 is no control
      {std::string(400, 'a'), Parts{std::string(400, 'a')}},
      {std::string(401, 'a'), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plain_relative_parts(c.rel), c.parts) << json(c.rel).dump();
  }
}

// The folder flag decides first, so a folder named "anything.sh" opens. For files, "index.html"
// passes at any depth shown, but a readiness page must sit directly under the top-level
// ".ferroquill/reports" and end in ".html".
TEST(IsOpenablePath, FoldersIndexPagesAndTheGalleryOnly) {
  using Parts = std::vector<std::string>;
  // The prefix gives 10 bytes, the filler 65 and the ending 5, which makes the 80 bytes that still
  // pass.
  const std::string long_name = "readiness-" + std::string(65, 'x') + ".html";  // 80 bytes
  const struct {
    Parts rel;
    bool folder;
    bool openable;
  } cases[] = {
      {{"anything.sh"}, true, true},
      {{}, true, true},
      {{"index.html"}, false, true},
      {{"site", "deep", "index.html"}, false, true},
      {{".ferroquill", "reports", "readiness-2024.html"}, false, true},
      {{".ferroquill", "reports", long_name}, false, true},
      {{".ferroquill", "reports", "x" + long_name}, false, false},
      {{".ferroquill", "reports", "other.html"}, false, false},
      {{".ferroquill", "reports", "readiness-2024.htm"}, false, false},
      {{"x", ".ferroquill", "reports", "readiness-1.html"}, false, false},
      {{"reports", "readiness-1.html"}, false, false},
      {{"index.html.sh"}, false, false},
      {{"run.sh"}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_openable_path(c.rel, c.folder), c.openable) << json(c.rel).dump();
  }
}

class ProjectCommands : public ::testing::Test {
 protected:
  // Only the first folder is created on disk. The second is registered but absent, which gives the
  // tests a missing folder to ask about.
  ProjectCommands() {
    testing::test_log_folder();
    fs::create_directories(folder());
    state().saved_state.lock()->projects = {
        {"00000000000000a1", folder().string(), "Star Run", std::nullopt, std::nullopt,
         "2026-01-01T00:00:00Z"},
        {"00000000000000a2", (p_.folder.root / "gone").string(), "Gone", std::nullopt, std::nullopt,
         "2026-01-02T00:00:00Z"},
    };
  }

  commands::AppState& state() { return p_.program.app.state; }
  fs::path folder() const { return p_.folder.root / "apps" / "star-run"; }
  platform::headless::HeadlessShell& shell() { return *p_.program.app.shell; }

  // With open false the path is shown in the file manager; with open true it is opened itself,
  // which has the stricter rule.
  platform::Answer reveal(const std::string& rel, bool open = false) {
    return p_.call("project_reveal",
                   {{"projectId", "00000000000000a1"}, {"rel", rel}, {"open", open}});
  }
  void put_file(const std::string& rel) {
    fs::create_directories((folder() / rel).parent_path());
    testing::write_file(folder() / rel, "x");
  }

  AccountsProgram p_;
};

TEST_F(ProjectCommands, RevealShowsOrOpensOnlyWhatLiesInsideTheFolder) {
  put_file("site/index.html");
  put_file(".ferroquill/reports/readiness-2024.html");
  put_file(".ferroquill/reports/other.html");
  put_file("run.sh");
  fs::create_directories(folder() / "docs");
  // The command hands the shell a path with links resolved, so the expected paths must start from
  // the canonical folder; the temporary folder may itself lie behind a link.
  const fs::path real = fs::canonical(folder());

  // An empty optional in the last column means the shell must not be reached at all. "run.sh"
  // appears twice because the same file may be shown but not opened, and the absolute path of the
  // folder itself is refused since only relative paths count.
  const struct {
    std::string rel;
    bool open;
    json answer;
    std::optional<Opened> opened;
  } cases[] = {
      {"", false, nullptr, Opened{Opened::Kind::reveal, real.string()}},
      {"docs", true, nullptr, Opened{Opened::Kind::path, (real / "docs").string()}},
      {"site/./index.html", true, nullptr,
       Opened{Opened::Kind::path, (real / "site" / "index.html").string()}},
      {".ferroquill/reports/readiness-2024.html", true, nullptr,
       Opened{Opened::Kind::path, (real / ".ferroquill/reports/readiness-2024.html").string()}},
      {"run.sh", false, nullptr, Opened{Opened::Kind::reveal, (real / "run.sh").string()}},
      {".ferroquill/reports/other.html", true, error_answer(kNotOpenable), std::nullopt},
      {"run.sh", true, error_answer(kNotOpenable), std::nullopt},
      {"../other", false, error_answer(kOutside), std::nullopt},
      {"C:/x", false, error_answer(kOutside), std::nullopt},
      {"a\\b", false, error_answer(kOutside), std::nullopt},
      {std::string(401, 'a'), false, error_answer(kOutside), std::nullopt},
      {folder().string(), false, error_answer(kOutside), std::nullopt},
      {"missing-docs", false, error_answer("missing-docs: not there yet"), std::nullopt},
  };
  for (const auto& c : cases) {
    // The shell's record grows across the cases, so each case compares with the count taken just
    // before its own call.
    const auto before = shell().opened().size();
    const auto answer = reveal(c.rel, c.open);
    EXPECT_EQ(answer.ok, c.answer.is_null()) << c.rel;
    EXPECT_EQ(answer.value, c.answer) << c.rel;
    const auto opened = shell().opened();
    if (c.opened) {
      // An assertion, because back() on an empty record would be undefined.
      ASSERT_EQ(opened.size(), before + 1) << c.rel;
      EXPECT_EQ(opened.back(), *c.opened) << c.rel;
    } else {
      EXPECT_EQ(opened.size(), before) << c.rel << ": nothing opened";
    }
  }
}

// The text of each path here is plain, so only resolving the links can tell where it ends. Links
// that leave the folder are refused both as a folder and as a file, and both when named directly
// and when passed through on the way to a file.
TEST_F(ProjectCommands, RevealChecksWhereLinksLead) {
  const fs::path outside = p_.folder.root / "outside";
  fs::create_directories(outside);
  testing::write_file(outside / "index.html", "x");
  put_file("tools/run.sh");
  fs::create_directory_symlink(outside, folder() / "escape");
  fs::create_symlink(outside / "index.html", folder() / "index.html");
  fs::create_directories(folder() / "site");
  // The name is that of an openable page while the target is a shell script, so the kind must be
  // judged on the resolved path and not on the requested one.
  fs::create_symlink(folder() / "tools" / "run.sh", folder() / "site" / "index.html");
  fs::create_directories(folder() / "inner");
  fs::create_directory_symlink(folder() / "inner", folder() / "alias");

  EXPECT_EQ(reveal("escape").value, error_answer(kOutside));
  EXPECT_EQ(reveal("escape/index.html", true).value, error_answer(kOutside));
  EXPECT_EQ(reveal("index.html", true).value, error_answer(kOutside));
  // Inside the folder, but a program behind a page's name: shown, never opened.
  EXPECT_EQ(reveal("site/index.html", true).value, error_answer(kNotOpenable));
  // Showing is allowed for the same link, and the entry checked below is the script it leads to,
  // not the link.
  EXPECT_TRUE(reveal("site/index.html").ok);
  EXPECT_TRUE(reveal("alias", true).ok);
  const auto opened = shell().opened();
  // Of the six calls only the last two succeeded, so exactly two entries prove that the four
  // refusals reached nothing.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], (Opened{Opened::Kind::reveal, fs::canonical(folder() / "tools/run.sh")}));
  EXPECT_EQ(opened[1], (Opened{Opened::Kind::path, fs::canonical(folder() / "inner")}));
}

TEST_F(ProjectCommands, RevealAnswersUnknownFoldersAndOpenerFailures) {
  // No "rel" or "open" is sent, which shows that both may be left out. The message for a missing
  // path begins with the relative path, so with an empty one it starts at the colon.
  EXPECT_EQ(p_.call("project_reveal", {{"projectId", "nope"}}).value,
            error_answer("unknown project"));
  EXPECT_EQ(p_.call("project_reveal", {{"projectId", "00000000000000a2"}}).value,
            error_answer(": not there yet"));
  // From here the shell refuses, and its own message must come through unchanged for showing as
  // well as for opening.
  shell().fail_opener("no file manager");
  EXPECT_EQ(reveal("").value, error_answer("no file manager"));
  EXPECT_EQ(reveal("", true).value, error_answer("no file manager"));
}

TEST_F(ProjectCommands, ListShowsEachFolderAsTheDiskHasIt) {
  // The pin is read from the folder's "devDependencies" and returned as written, with its range
  // sign.
  testing::write_file(folder() / "package.json",
                      R"({"devDependencies": {"ferroquill": "^0.9.1"}})");
  const auto answer = p_.call("projects_list");
  ASSERT_TRUE(answer.ok) << answer.value;
  ASSERT_EQ(answer.value.size(), 2u);
  EXPECT_EQ(answer.value[0]["id"], "00000000000000a1");
  EXPECT_EQ(answer.value[0]["missing"], false);
  EXPECT_EQ(answer.value[0]["ferroquillPin"], "^0.9.1");
  // A missing folder stays in the list with its flag set and a null pin, so one absent folder does
  // not fail the whole call.
  EXPECT_EQ(answer.value[1]["missing"], true);
  EXPECT_EQ(answer.value[1]["ferroquillPin"], nullptr);
  EXPECT_EQ(answer.value[1]["playAccount"], nullptr);
}

TEST_F(ProjectCommands, RemoveForgetsTheFolderItsOverridesAndItsReads) {
  // Writes the registry with both folders; its hide marks (none) replace the folders' own.
  ASSERT_TRUE(p_.call("projects_list").ok);
  {
    // The block ends the lock before project_remove is called, since that command has to change
    // the same saved state.
    auto saved = state().saved_state.lock();
    saved->overrides.links = {{"ios:x:1", "00000000000000a1"}, {"ios:x:2", "00000000000000a2"}};
    saved->overrides.ignored = {"project:00000000000000a1", "project:00000000000000a1:ios",
                                "project:00000000000000a2"};
    saved->overrides.app_studio = {{"project:00000000000000a1", "s1"}, {"ios:x:1", "s1"}};
  }
  // "elsewhere" names no registered folder. Its cached read is the control that shows the removal
  // purges one id and not the whole cache.
  for (const char* id : {"00000000000000a1", "elsewhere"}) {
    ASSERT_EQ(cache::cache_put_read(state().reads_cache, id, "health", json::object(),
                                    {{"ok", true}}, "2026-01-01T00:00:00Z"),
              std::nullopt);
  }

  const auto answer = p_.call("project_remove", {{"id", "00000000000000a1"}});
  EXPECT_TRUE(answer.ok) << answer.value;
  const state::SavedState saved = p_.saved();
  ASSERT_EQ(saved.projects.size(), 1u);
  EXPECT_EQ(saved.projects[0].id, "00000000000000a2");
  EXPECT_EQ(saved.overrides.links, (std::vector<state::Link>{{"ios:x:2", "00000000000000a2"}}));
  // The mark that is exactly "project:" and the id goes, while the one with ":ios" after it stays,
  // as does the other folder's mark.
  EXPECT_EQ(saved.overrides.ignored,
            (std::vector<std::string>{"project:00000000000000a1:ios", "project:00000000000000a2"}));
  // Here too the folder's own key goes, but the entry for "ios:x:1" stays although its link to the
  // folder was dropped above.
  EXPECT_EQ(saved.overrides.app_studio, (std::vector<state::AppStudio>{{"ios:x:1", "s1"}}));
  EXPECT_FALSE(
      cache::cache_get_read(state().reads_cache, "00000000000000a1", "health", json::object())
          .found.has_value());
  EXPECT_TRUE(cache::cache_get_read(state().reads_cache, "elsewhere", "health", json::object())
                  .found.has_value());
  // The registry file is checked apart from the saved state, because the folder must leave both;
  // left in the registry, it could come back with a later list.
  const json registry = json::parse(testing::read_file(p_.program.registry()));
  ASSERT_EQ(registry["projects"].size(), 1u);
  EXPECT_EQ(registry["projects"][0]["id"], "00000000000000a2");
  EXPECT_TRUE(fs::is_directory(folder())) << "the folder itself stays";

  // An id that names nothing still purges its reads and saves.
  EXPECT_TRUE(p_.call("project_remove", {{"id", "elsewhere"}}).ok);
  EXPECT_FALSE(cache::cache_get_read(state().reads_cache, "elsewhere", "health", json::object())
                   .found.has_value());
  EXPECT_EQ(p_.saved().projects.size(), 1u);
}

// The account kinds are checked before the project id: an unknown project with a bad Play account
// is answered with the account's message, and only when no account is named does "unknown project"
// appear.
TEST_F(ProjectCommands, SetAccountsChecksKindsBeforeTheFolder) {
  state().saved_state.lock()->accounts = {
      {"aaaaaaaaaaaaaaa1", "Play", state::AccountKind::play, "t", {}, {}, {}},
      {"aaaaaaaaaaaaaaa2", "Apple", state::AccountKind::apple, "t", {}, {}, {}},
  };
  const json both = {
      {"id", "00000000000000a1"}, {"play", "aaaaaaaaaaaaaaa1"}, {"apple", "aaaaaaaaaaaaaaa2"}};
  const auto set = p_.call("project_set_accounts", both);
  ASSERT_TRUE(set.ok) << set.value;
  EXPECT_EQ(set.value["playAccount"], "aaaaaaaaaaaaaaa1");
  EXPECT_EQ(set.value["appleAccount"], "aaaaaaaaaaaaaaa2");
  // Sorted members would begin with "appleAccount", so "id" in front shows that the answer keeps
  // its own order.
  EXPECT_EQ(set.value.begin().key(), "id");

  const struct {
    json args;
    const char* message;
  } refused[] = {
      {{{"id", "00000000000000a1"}, {"apple", "aaaaaaaaaaaaaaa1"}},
       "not an App Store Connect account"},
      {{{"id", "00000000000000a1"}, {"play", "aaaaaaaaaaaaaaa2"}}, "not a Google Play account"},
      {{{"id", "00000000000000a1"}, {"play", "nobody"}}, "not a Google Play account"},
      {{{"id", "nope"}, {"play", "nobody"}}, "not a Google Play account"},
      {{{"id", "nope"}}, "unknown project"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(p_.call("project_set_accounts", c.args).value, error_answer(c.message)) << c.args;
  }
  // The refused calls that named this folder must not have cleared or replaced what the first call
  // set.
  EXPECT_EQ(p_.saved().projects[0].apple_account, "aaaaaaaaaaaaaaa2") << "nothing changed";

  // Only "play": the App Store account is cleared.
  const auto play_only =
      p_.call("project_set_accounts", {{"id", "00000000000000a1"}, {"play", "aaaaaaaaaaaaaaa1"}});
  EXPECT_EQ(play_only.value["appleAccount"], nullptr);
  // Read from the file, since the answer alone would not show that the cleared account was also
  // written as null.
  const json saved = json::parse(testing::read_file(p_.program.data_dir() / "state.json"));
  EXPECT_EQ(saved["projects"][0]["appleAccount"], nullptr);
  EXPECT_EQ(saved["projects"][0]["playAccount"], "aaaaaaaaaaaaaaa1");
}

}  // namespace
}  // namespace fq::commands
