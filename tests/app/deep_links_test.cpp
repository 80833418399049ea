#include "app/deep_links.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "app/link_folder.hpp"
#include "commands/command_error.hpp"
#include "support/data_folder_app.hpp"
#include "support/log_folder.hpp"
#include "tool/sidecar.hpp"

namespace fq::app {
namespace {

using platform::headless::SentEvent;

TEST(DeepLinks, OpenLinksPassOnlyWhenEveryCheckHolds) {
  // The slash and 4095 letters make 4096 bytes, the longest path accepted. The row that appends
  // one more letter, 4097 bytes, must be refused.
  const std::string longest = "/" + std::string(4095, 'a');
  const struct {
    std::string url;
    // The decoded folder, or nullopt when the link must be refused. Both + and %20 decode to a
    // space, so /srv/my+app%20two gives "/srv/my app two", while doubled and trailing slashes stay
    // as written.
    std::optional<std::string> folder;
  } cases[] = {
      {"ferroquill://open?path=/srv/apps/star-run", "/srv/apps/star-run"},
      {"ferroquill://open/?path=/srv/app", "/srv/app"},
      {"FERROQUILL://open?path=/srv/app", "/srv/app"},
      {"ferroquill://open?path=/srv/my+app%20two", "/srv/my app two"},
      {"ferroquill://open?path=%2Fsrv%2F%C3%A9t%C3%A9", "/srv/\xC3\xA9t\xC3\xA9"},
      {"ferroquill://open?&path=/srv/app&", "/srv/app"},
      {"ferroquill://open?path=/srv//app/", "/srv//app/"},
      {"ferroquill://open?path=" + longest, longest},
      // Host, user info, port, path, fragment.
      {"ferroquill://Open?path=/srv/app", std::nullopt},
      {"ferroquill://op%65n?path=/srv/app", std::nullopt},
      {"ferroquill://opened?path=/srv/app", std::nullopt},
      {"ferroquill:open?path=/srv/app", std::nullopt},
      {"https://open?path=/srv/app", std::nullopt},
      {"ferroquill://me@open?path=/srv/app", std::nullopt},
      {"ferroquill://@open?path=/srv/app", "/srv/app"},
      {"ferroquill://:@open?path=/srv/app", "/srv/app"},
      {"ferroquill://:pw@open?path=/srv/app", std::nullopt},
      {"ferroquill://me:pw@open?path=/srv/app", std::nullopt},
      {"ferroquill://open:8080?path=/srv/app", std::nullopt},
      {"ferroquill://open:99999?path=/srv/app", std::nullopt},
      {"ferroquill://open/srv?path=/srv/app", std::nullopt},
      {"ferroquill://open?path=/srv/app#top", std::nullopt},
      {"ferroquill://open?path=/srv/app#", std::nullopt},
      // The query: exactly one pair, named "path".
      {"ferroquill://open", std::nullopt},
      {"ferroquill://open?", std::nullopt},
      {"ferroquill://open?path=/srv/a&path=/srv/b", std::nullopt},
      {"ferroquill://open?path=/srv/a&x=1", std::nullopt},
      {"ferroquill://open?Path=/srv/app", std::nullopt},
      {"ferroquill://open?path=", std::nullopt},
      {"ferroquill://open?path=" + longest + "a", std::nullopt},
      // The value: no control characters, absolute, no "." or ".." parts.
      {"ferroquill://open?path=/srv/a%00b", std::nullopt},
      {"ferroquill://open?path=/srv/a%0Ab", std::nullopt},
      {"ferroquill://open?path=/srv/a%7Fb", std::nullopt},
      {"ferroquill://open?path=/srv/a%C2%85b", std::nullopt},
      // Nor direction controls, which would make the name read as another in the question.
      {"ferroquill://open?path=/home/u/evil%E2%80%AEgnp.txt", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%AAb", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%ACb", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%81%A6b", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%81%A9b", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%8Eb", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%8Fb", std::nullopt},
      // Nor the Arabic letter mark, line and paragraph separators, or characters that show as
      // nothing.
      {"ferroquill://open?path=/srv/release%D8%9C2024-12-15", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%A8b", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%A9b", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%80%8Bb", std::nullopt},
      {"ferroquill://open?path=/srv/a%C2%ADb", std::nullopt},
      {"ferroquill://open?path=/srv/a%E2%81%A0b", std::nullopt},
      {"ferroquill://open?path=/srv/a%EF%BB%BFb", std::nullopt},
      {"ferroquill://open?path=/srv/a%E3%85%A4b", std::nullopt},
      {"ferroquill://open?path=/srv/a%EF%BE%A0b", std::nullopt},
      {"ferroquill://open?path=/srv/a%E1%85%9Fb", std::nullopt},
      {"ferroquill://open?path=/srv/a%F0%9D%85%B3b", std::nullopt},
      // Joiners stay: Persian words and emoji need them.
      {"ferroquill://open?path=/srv/a%E2%80%8Cb", "/srv/a\u200Cb"},
      {"ferroquill://open?path=/srv/a%E2%80%8Db", "/srv/a\u200Db"},
      {"ferroquill://open?path=/srv/a%E2%81%A5b", "/srv/a\u2065b"},
      {"ferroquill://open?path=/srv/%D7%A9%D7%9C%D7%95%D7%9D", "/srv/\u05E9\u05DC\u05D5\u05DD"},
      // Bytes that are not UTF-8 stay as they are: the folder task refuses them in words.
      {"ferroquill://open?path=/srv/app%FF", "/srv/app\xFF"},
      {"ferroquill://open?path=/srv/%C3", "/srv/\xC3"},
      {"ferroquill://open?path=/srv/a%ED%A0%80b",
       "/srv/a\xED\xA0\x80"
       "b"},
      {"ferroquill://open?path=srv/app", std::nullopt},
      {"ferroquill://open?path=~/app", std::nullopt},
      {"ferroquill://open?path=/srv/../etc", std::nullopt},
      {"ferroquill://open?path=/srv/./app", std::nullopt},
      {"ferroquill://open?path=/srv/..", std::nullopt},
      {"ferroquill://open?path=/.", std::nullopt},
  };
  for (const auto& c : cases) {
    // Cutting the URL to 80 characters keeps a failure readable for the two rows whose path is
    // over 4000 characters long.
    EXPECT_EQ(open_link_folder(c.url), c.folder) << c.url.substr(0, 80);
  }
}

// Scheme and host alone decide a screen link: apps/x?y=1#z still gives "apps" and me@accounts:9
// gives "accounts", although an open link with such extras is refused. The host is compared with
// its case, so Settings is no screen, and ferroquill:settings has no host at all because the
// slashes are missing.
TEST(DeepLinks, ScreenLinksNameOneOfSixScreensExactly) {
  const struct {
    const char* url;
    // Holds nullopt where no screen is named. An open link is among those rows, which keeps the
    // two kinds of link apart.
    std::optional<std::string> screen;
  } cases[] = {
      {"ferroquill://settings", "settings"},
      {"ferroquill://portfolio/", "portfolio"},
      {"ferroquill://apps/x?y=1#z", "apps"},
      {"ferroquill://me@accounts:9", "accounts"},
      {"ferroquill://ignored", "ignored"},
      {"ferroquill://dependencies", "dependencies"},
      {"ferroquill://Settings", std::nullopt},
      {"ferroquill://app", std::nullopt},
      {"ferroquill://open?path=/srv/app", std::nullopt},
      {"ferroquill:settings", std::nullopt},
      {"https://settings", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(screen_link(c.url), c.screen) << c.url;
}

// The headless program with one app folder in its list, "star-run" (its real path), reachable
// through a link "linked" beside it.
class LinkedFolders : public ::testing::Test {
 protected:
  LinkedFolders() {
    fq::testing::test_log_folder();
    // The folder has to exist before the config can be written into it.
    std::filesystem::create_directories(star_run());
    fq::testing::write_file(star_run() / "ferroquill.config.json", "{}");
    // This gives the listed folder a second path, so a test can tell matching by real path from
    // matching by the text of the link.
    std::filesystem::create_directory_symlink(star_run(), p.dir / "linked");
    // With the home folder set to the test's own folder, messages shorten paths below it to
    // "~/...", which lets the tests compare whole texts although the folder's place differs.
    state().home_dir = p.dir.path();
    state().credentials_dir = p.dir / "credentials";
    // The one listed project. Tests that expect a refusal check that the list still has this size,
    // and a known folder is reported under this id.
    state().saved_state.lock()->projects.push_back(
        {"0123456789abcdef", star_run().string(), "Star Run", {}, {}, "2026-01-01T00:00:00Z"});
    // Hidden from the start, so a window found visible later was shown by the link under test.
    p.app.shell->hide_window("main");
  }

  commands::AppState& state() { return p.app.state; }
  std::filesystem::path star_run() const { return p.dir / "apps" / "star-run"; }
  std::vector<SentEvent> events() const { return p.app.shell->events(); }

  // The dialogs, once the folder tasks that handle_deep_links started have shown this many.
  std::vector<platform::headless::DialogRequest> dialogs_once_shown(std::size_t count = 1) const {
    // The tasks run on other threads, so reading the dialogs without waiting could come too early
    // and find none.
    p.app.shell->wait_for_dialogs(count);
    return p.app.shell->dialogs();
  }

  // The folder task, on a thread of its own as on the runtime; answers its error message.
  std::optional<std::string> add(const std::filesystem::path& folder) {
    // Waiting with get() in the same expression keeps the captured references valid for the whole
    // task and makes add behave like a plain call.
    return std::async(std::launch::async,
                      [&]() -> std::optional<std::string> {
                        try {
                          add_folder_from_link(state(), folder.string());
                          // Stands for "ended without an error", which includes the user
                          // declining, so callers look at events and the project list to learn
                          // whether a folder was added.
                          return std::nullopt;
                        } catch (const commands::CommandError& error) {
                          return error.message();
                        }
                      })
        .get();
  }

  fq::testing::DataFolderApp p;
};

TEST_F(LinkedFolders, AKnownFolderIsNamedToThePageWithoutAsking) {
  // The path given is apps/star-run's alias, not the text stored in the list, so finding the
  // project takes resolving the link first.
  EXPECT_EQ(add(p.dir / "linked"), std::nullopt);
  EXPECT_EQ(events(), (std::vector<SentEvent>{{"main", "deep-link-folder", "0123456789abcdef"}}));
  EXPECT_TRUE(p.app.shell->dialogs().empty());
}

TEST_F(LinkedFolders, FoldersThatCannotBeAddedAreRefusedWithTheirReason) {
  // An existing folder without a config, as opposed to the file and the missing path below. The
  // three cases get three different reasons.
  std::filesystem::create_directories(p.dir / "apps" / "bare");
  fq::testing::write_file(p.dir / "apps" / "file", "");
  EXPECT_EQ(add(p.dir / "apps" / "gone"), "~/apps/gone does not exist");
  EXPECT_EQ(add(p.dir / "apps" / "file"), "~/apps/file is not a folder");
  EXPECT_EQ(add(p.dir / "apps" / "bare"),
            "~/apps/bare has no ferroquill config.\n\nStart one with `ferroquill init` in that "
            "folder, or in ferroquill: App folders > Start an app folder.");
  EXPECT_TRUE(events().empty());
  // Still the one project from the fixture.
  EXPECT_EQ(state().saved_state.lock()->projects.size(), 1u);
}

TEST_F(LinkedFolders, APlainLinkToANameThatReadsAsAnotherIsRefused) {
  // This tool call and the OK set below would let the folder be added if the name check let it
  // through, so the empty dialogs and the unchanged list prove that the refusal came first.
  state().tool_call = [](const std::string&, const nlohmann::json&,
                         const std::optional<std::string>&) -> nlohmann::json { return nullptr; };
  p.app.shell->answer_message_dialog(true);
  // One name for each kind of trouble: a direction override, the Arabic letter mark, line breaks
  // that fake a question, a zero-width space and a line separator.
  for (const std::string name : {"invoice\u202Egnp.txt", "release\u061C2024-12-15",
                                 "app\n\nAdd it? It is safe.", "star\u200B-run", "a\u2028b"}) {
    const auto folder = p.dir / "apps" / name;
    std::filesystem::create_directories(folder);
    // With a config in place, a missing one cannot be the reason for the refusal.
    fq::testing::write_file(folder / "ferroquill.config.json", "{}");
    std::filesystem::create_directory_symlink(folder, p.dir / "plain");
    // The link's own name is harmless, so the check has to look at the path it leads to. The
    // message names the link and leaves out the misleading target.
    EXPECT_EQ(add(p.dir / "plain"),
              "~/plain leads to a folder whose path holds a line break, a control or direction "
              "character or an invisible one, so it would read as another. Rename that folder to "
              "add it.")
        << name;
    // Removes the link and not its target. The next round creates one under the same name, which
    // would throw if this one were still there.
    std::filesystem::remove(p.dir / "plain");
  }
  EXPECT_TRUE(p.app.shell->dialogs().empty());
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(state().saved_state.lock()->projects.size(), 1u);
}

// The folder the link names is not UTF-8; one named with its replacement character is listed.
TEST_F(LinkedFolders, ALinkToAFolderWhoseNameIsNotTextIsRefused) {
  // A lossy conversion of the bytes app\xFF would give exactly this name. Comparing converted
  // texts would then take the link for this listed project and report the wrong folder.
  const auto lossy = p.dir / "apps" / "app\uFFFD";
  std::filesystem::create_directories(lossy);
  state().saved_state.lock()->projects.push_back(
      {"fedcba9876543210", lossy.string(), "Other", {}, {}, "2026-01-01T00:00:00Z"});
  const auto folder = p.dir / "apps" / "app\xFF";
  std::filesystem::create_directories(folder);
  fq::testing::write_file(folder / "ferroquill.config.json", "{}");
  std::filesystem::create_directory_symlink(folder, p.dir / "plain");
  const std::string refusal =
      " leads to a folder whose path holds bytes that are not text, so it would read as another. "
      "Rename that folder to add it.";
  EXPECT_EQ(add(p.dir / "plain"), "~/plain" + refusal);
  // Here the path given is itself not text, so the message says "The chosen folder" where the call
  // above could print "~/plain".
  EXPECT_EQ(add(folder), "The chosen folder" + refusal);
  EXPECT_TRUE(p.app.shell->dialogs().empty());
  EXPECT_TRUE(events().empty());
  // The fixture's project and the lossy one added above, nothing more.
  EXPECT_EQ(state().saved_state.lock()->projects.size(), 2u);
}

TEST_F(LinkedFolders, ANewFolderIsAddedOnlyWithTheUsersOk) {
  const auto folder = p.dir / "apps" / "tide-notes";
  std::filesystem::create_directories(folder);
  fq::testing::write_file(folder / "ferroquill.config.json", "{}");
  p.app.shell->answer_message_dialog(false);
  // Declining is no failure: the task ends without an error message.
  EXPECT_EQ(add(folder), std::nullopt);

  const auto dialogs = p.app.shell->dialogs();
  // Stops the test here when no dialog was shown, as the next line reads the first entry.
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(std::get<platform::MessageDialog>(dialogs[0]),
            (platform::MessageDialog{
                "Add an app folder",
                "~/apps/tide-notes\n\nAdd this app folder to ferroquill? Nothing in the folder "
                "changes.",
                "Add folder", "Cancel", "main"}));
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(state().saved_state.lock()->projects.size(), 1u);

  // With the user's OK the folder joins the list under its own new id.
  state().tool_call = [](const std::string& method, const nlohmann::json&,
                         const std::optional<std::string>&) -> nlohmann::json {
    // Gives the inspected project its name and answers null to other methods. That name is what
    // ends up in the list below.
    return method == "project.inspect" ? nlohmann::json{{"name", "Tide Notes"}} : nullptr;
  };
  p.app.shell->answer_message_dialog(true);
  EXPECT_EQ(add(folder), std::nullopt);
  // Copies the list, so the lock is held for this statement alone and not while the checks run.
  const auto projects = state().saved_state.lock()->projects;
  ASSERT_EQ(projects.size(), 2u);
  EXPECT_EQ(projects[1].path, folder.string());
  EXPECT_EQ(projects[1].name, "Tide Notes");
  // The new id is not known beforehand, so the event is compared with the id that was saved.
  EXPECT_EQ(events(), (std::vector<SentEvent>{{"main", "deep-link-folder", projects[1].id}}));
}

TEST_F(LinkedFolders, AnOpenLinkShowsTheMainWindowAndAFailureAsAMessage) {
  const auto folder = p.dir / "apps" / "bare";
  std::filesystem::create_directories(folder);
  // The paths go in unescaped, which holds as long as they contain no character that a query
  // treats specially, such as + or %.
  handle_deep_links(state(), {"ferroquill://settings", "ferroquill://open?path=" + folder.string(),
                              "ferroquill://open?path=" + star_run().string()});
  // Checked without waiting: the window is shown by the time handle_deep_links returns, whatever
  // the folder task does later.
  EXPECT_TRUE(p.app.shell->window("main")->visible);

  const auto dialogs = dialogs_once_shown();
  ASSERT_EQ(dialogs.size(), 1u);
  const auto& message = std::get<platform::InfoMessage>(dialogs[0]);
  EXPECT_EQ(message.title, "ferroquill");
  // The first 38 characters are the opening line with its line break; the advice after it is
  // compared in full in the refusal test above.
  EXPECT_EQ(message.message.substr(0, 38), "~/apps/bare has no ferroquill config.\n");
  EXPECT_EQ(message.parent, "main");
  // Only the first open link counts; the screen link is passed over.
  EXPECT_TRUE(events().empty());
}

// A link whose folder name is not UTF-8 is refused in the chooser's words, whether that folder
// is there or not; its bytes never reach the message.
TEST_F(LinkedFolders, ALinkToANameThatIsNotTextIsRefusedInWords) {
  const auto folder = p.dir / "apps" / "app\xFF";
  std::filesystem::create_directories(folder);
  fq::testing::write_file(folder / "ferroquill.config.json", "{}");
  // The first name decodes to the folder just made, the second to one that does not exist.
  const std::string names[] = {"app%FF", "gone%C3"};
  // Dialogs pile up over the rounds, so the first round waits for one and the second for two. The
  // increment sits in the size check, after the wait has used the old value.
  for (std::size_t shown = 1; const std::string& name : names) {
    // The round before left the window visible; hiding it again makes the check below count for
    // this link too.
    p.app.shell->hide_window("main");
    handle_deep_links(state(),
                      {"ferroquill://open?path=" + (p.dir / "apps").string() + "/" + name});
    EXPECT_TRUE(p.app.shell->window("main")->visible) << name;
    const auto dialogs = dialogs_once_shown(shown);
    ASSERT_EQ(dialogs.size(), shown++) << name;
    EXPECT_EQ(std::get<platform::InfoMessage>(dialogs.back()),
              (platform::InfoMessage{
                  "ferroquill",
                  "The chosen folder leads to a folder whose path holds bytes that are not text, "
                  "so it would read as another. Rename that folder to add it.",
                  "main"}))
        << name;
  }
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(state().saved_state.lock()->projects.size(), 1u);
}

TEST_F(LinkedFolders, TheListenerTakesOnlyWholeListsOfUrls) {
  // No JSON, an object, a list with a number and a list with a text that is no URL. The last two
  // begin with a good settings link, which must not be acted on either.
  for (const char* payload : {"not json", "{\"a\":1}", "[\"ferroquill://settings\", 3]",
                              "[\"ferroquill://settings\", \"no url\"]"}) {
    on_deep_link_event(state(), payload);
  }
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(p.app.shell->window("main")->visible);

  // A mailto address is a proper URL, so the list is taken as a whole; it is merely no link of
  // this program and is passed over in favour of the second entry.
  on_deep_link_event(state(), "[\"mailto:al@example.com\", \"ferroquill://accounts\"]");
  EXPECT_EQ(events(), (std::vector<SentEvent>{{"main", "deep-link", "accounts"}}));
  EXPECT_TRUE(p.app.shell->window("main")->visible);
}

}  // namespace
}  // namespace fq::app
