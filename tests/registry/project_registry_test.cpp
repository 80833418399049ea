/*
 * Exercises reading, saving and updating projects.json, a file that another tool writes too.
 * Reading gives a status, the usable folders and a count of damaged entries. Saving and updating
 * read the file again before they write, to carry over what is not ours, and therefore leave a
 * file they cannot read as it is. Save returns its problem as text, while update reports one in
 * the log.
 */
#include "registry/project_registry.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "registry/project_id.hpp"
#include "support/fixtures.hpp"
#include "support/log_folder.hpp"
#include "support/settled_files.hpp"
#include "support/special_files.hpp"
#include "support/state_records.hpp"

namespace fq::registry {
namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::read_fixture;
using fq::testing::write_file;

using fq::testing::logged_by;
using fq::testing::project;

// Gives each test its own empty folder; projects.json does not exist there until the test writes
// it.
class ProjectRegistry : public ::testing::Test {
 protected:
  fs::path registry() const { return dir_ / "projects.json"; }
  void install_fixture(const std::string& name) {
    write_file(registry(), read_fixture("registry/" + name));
  }
  // For files expected to be readable: any other status fails the test and shows the problem text.
  std::vector<RegistryEntry> entries() const {
    const RegistryRead read = read_project_registry(registry());
    EXPECT_EQ(read.status, RegistryRead::Status::read) << read.problem;
    return read.entries;
  }

  fq::testing::TempDir dir_;
};

// The id is the first 16 hex digits of the hash. The path is not normalised first, so a trailing
// slash gives another id for the same folder.
TEST(ProjectId, IsTheStartOfTheSha256OfThePathAsWritten) {
  EXPECT_EQ(project_id_for_path("/home/al/games/space"), "bcf08020b24e38e2");
  EXPECT_EQ(project_id_for_path("/home/al/games/space/"), "c652cc2153b9eee6");
}

TEST_F(ProjectRegistry, ReadsOnlyUsableFoldersAndMendsTheirIdsAndNames) {
  install_fixture("tool.json");
  // A replaced id is the hash of the path as written, so "/srv/apps/short/" keeps its slash there
  // while the name is still "short". The root has no last part to take a name from and becomes
  // "App".
  const std::vector<RegistryEntry> expected = {
      {"0123456789abcdef", "/srv/apps/space", "Space", "2025-01-02T03:04:05Z"},
      // Upper-case, short and already used ids are replaced; blank names come from the path.
      {project_id_for_path("/srv/apps/upper"), "/srv/apps/upper", "upper", ""},
      {project_id_for_path("/srv/apps/short/"), "/srv/apps/short/", "short", ""},
      {project_id_for_path("/srv/apps/reused"), "/srv/apps/reused", "Reused", ""},
      {project_id_for_path("/"), "/", "App", ""},
  };
  EXPECT_EQ(entries(), expected);
  // A relative path, a text and a path that is a number.
  EXPECT_EQ(read_project_registry(registry()).damaged, 3u);
}

TEST_F(ProjectRegistry, TellsAMissingFileFromOneThatCannotBeReadOrParsed) {
  EXPECT_EQ(read_project_registry(registry()).status, RegistryRead::Status::missing);

  // Empty text, text cut off midway and bytes that are not UTF-8 all count as unreadable rather
  // than missing, since a missing file may be created and an unreadable one must not be replaced.
  for (const char* text : {"", "{\"projects\": [", "\xff\xfe{}"}) {
    write_file(registry(), text);
    const RegistryRead read = read_project_registry(registry());
    EXPECT_EQ(read.status, RegistryRead::Status::unreadable) << text;
    EXPECT_EQ(read.problem, registry().string() + ": not JSON");
  }

  fs::remove(registry());
  fs::create_directory(registry());
  const RegistryRead folder = read_project_registry(registry());
  EXPECT_EQ(folder.status, RegistryRead::Status::unreadable);
  // The system's own error text follows the path, with 21 being EISDIR on Linux.
  EXPECT_EQ(folder.problem, registry().string() + ": Is a directory (os error 21)");

  // JSON of another shape is damage, not a registry without folders.
  for (const char* text : {"[]", "null", "5", R"({"projects": {}})", R"({"storeApps": "x"})"}) {
    // The path is still a folder when the first round starts, so a plain file write would fail
    // without this.
    fs::remove_all(registry());
    write_file(registry(), text);
    const RegistryRead read = read_project_registry(registry());
    EXPECT_EQ(read.status, RegistryRead::Status::unreadable) << text;
    EXPECT_EQ(read.problem, registry().string() + ": not an app folder list");
  }
  // A registry without a folder list names no folders, and lists none.
  for (const char* text : {"{}", R"({"version": 1})", R"({"storeApps": []})"}) {
    write_file(registry(), text);
    EXPECT_EQ(read_project_registry(registry()).status, RegistryRead::Status::no_folder_list)
        << text;
  }
  // An empty list is a valid answer with the status read, unlike the files above that have no list
  // at all.
  write_file(registry(), R"({"projects": []})");
  EXPECT_EQ(entries(), std::vector<RegistryEntry>{});
}

TEST_F(ProjectRegistry, SpecialFilesAreUnreadableAtOnceAndNeverReplaced) {
  for (const fq::testing::SpecialFile kind : fq::testing::kSpecialFiles) {
    // The size of 17 MiB lies just above the 16 MiB limit named in the expected message.
    fq::testing::place_special_file(kind, registry(), 17 * 1024 * 1024);
    const RegistryRead read = read_project_registry(registry());
    EXPECT_EQ(read.status, RegistryRead::Status::unreadable);
    EXPECT_EQ(read.problem, registry().string() + ": " +
                                fq::testing::special_file_error(kind, "larger than 16 MiB"))
        << fq::testing::special_file_name(kind);
    // Save returns nothing on success, so any text here means that it refused to write.
    EXPECT_NE(save_project_registry(registry(), {}), std::nullopt);
  }
}

TEST_F(ProjectRegistry, AFileNestedTooDeepIsUnreadableAndNeverReplaced) {
  // The brackets are balanced, so the text is valid JSON and only its depth is refused. A parser
  // that recursed once per level could run out of stack at the largest depth.
  for (const std::size_t depth : {4000, 10000, 100000}) {
    write_file(registry(),
               R"({"projects":)" + std::string(depth, '[') + std::string(depth, ']') + "}");
    const RegistryRead read = read_project_registry(registry());
    EXPECT_EQ(read.status, RegistryRead::Status::unreadable) << depth;
    EXPECT_EQ(read.problem, registry().string() + ": nested too deep");
    EXPECT_NE(save_project_registry(registry(), {}), std::nullopt);
  }
}

// Which of two values the user meant is not the program's to guess: a reader keeping the last
// `projects` would drop every folder the first one lists.
TEST_F(ProjectRegistry, AMemberNamedTwiceAnywhereMakesTheFileUnreadableAndNeverReplaced) {
  // The repeated member sits at the top level, inside a folder entry and inside a store app, so
  // the check covers the whole document and not just the folder list.
  const struct {
    const char* text;
    const char* member;
  } cases[] = {
      {R"({"version":1,"projects":[{"path":"/srv/a"}],"projects":[]})", "projects"},
      {R"({"projects":[{"id":"aaaaaaaaaaaaaaaa","path":"/srv/a","path":"/srv/b"}]})", "path"},
      {R"({"projects":[],"storeApps":[{"store":"apple","appId":"1","store":"play"}]})", "store"},
  };
  for (const auto& c : cases) {
    write_file(registry(), c.text);
    const RegistryRead read = read_project_registry(registry());
    const std::string problem =
        registry().string() + ": member `" + std::string(c.member) + "` given twice";
    EXPECT_EQ(read.status, RegistryRead::Status::unreadable) << c.text;
    EXPECT_EQ(read.problem, problem);
    EXPECT_EQ(save_project_registry(registry(), {{"aaaaaaaaaaaaaaaa", "/srv/a", "A", ""}}),
              problem);
    // Update has to refuse as save does; the comparison after it proves that neither call touched
    // the text.
    update_project_registry(registry(), {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")}, {});
    EXPECT_EQ(read_file(registry()), c.text);
  }
}

// A path with a trailing separator, "//" or "/./" names the folder it would without them.
TEST_F(ProjectRegistry, PathsWrittenAnotherWayNameTheSameFolder) {
  // The first four paths differ only in separators and dots, so the first entry stands for all of
  // them and the other three are dropped.
  write_file(registry(), R"({"projects": [
      {"id": "aaaaaaaaaaaaaaaa", "path": "/srv/a", "name": "A", "ignored": ["apple"]},
      {"id": "bbbbbbbbbbbbbbbb", "path": "/srv/a/", "name": "A slash"},
      {"id": "cccccccccccccccc", "path": "/srv//a", "name": "A doubled"},
      {"id": "dddddddddddddddd", "path": "/srv/./a/", "name": "A dot"},
      {"id": "eeeeeeeeeeeeeeee", "path": "/srv/b/../a", "name": "Through b"}]})");
  EXPECT_EQ(entries(), (std::vector<RegistryEntry>{
                           {"aaaaaaaaaaaaaaaa", "/srv/a", "A", ""},
                           // Through a link "b/.." need not lead back to /srv.
                           {"eeeeeeeeeeeeeeee", "/srv/b/../a", "Through b", ""},
                       }));

  // Our folder written another way is the registry's: listed once, with the registry's mark.
  update_project_registry(registry(), {project("aaaaaaaaaaaaaaaa", "/srv/./a/", "A")},
                          {"/srv//b/../a/"});
  // Both remaining folders were matched by spelling-free comparison: ours is "/srv/a", and the
  // removed "/srv//b/../a/" is the entry "/srv/b/../a". Had ".." been resolved, the removal would
  // have hit our own folder.
  const auto written = nlohmann::json::parse(read_file(registry()))["projects"];
  ASSERT_EQ(written.size(), 1u) << written.dump();
  // The path is stored as our side writes it, although it was matched in its normalised form.
  EXPECT_EQ(written[0]["path"], "/srv/./a/");
  EXPECT_EQ(written[0]["ignored"], nlohmann::json::array({"apple"}));
}

// A registry kept elsewhere and linked into place stays linked: the file it leads to is
// replaced, through a chain of links and a relative one too.
TEST_F(ProjectRegistry, WritesGoThroughALinkToTheFileItLeadsTo) {
  const fs::path kept = dir_ / "synced" / "folders.json";
  fs::create_directories(kept.parent_path());
  write_file(kept, R"({"projects": [], "storeApps": [{"store": "play", "appId": "a.b"}]})");
  // A relative target counts from the folder that holds the link, not from the working directory,
  // so each step of the chain has to be resolved against its own place.
  fs::create_symlink("synced/folders.json", dir_ / "middle.json");
  fs::create_symlink(dir_ / "middle.json", registry());

  update_project_registry(registry(), {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")}, {});
  // Replacing a file by renaming onto the given path would turn the link into a plain file; both
  // links have to be links still.
  EXPECT_TRUE(fs::is_symlink(registry()));
  EXPECT_TRUE(fs::is_symlink(dir_ / "middle.json"));
  const auto written = nlohmann::json::parse(read_file(kept));
  EXPECT_EQ(written["projects"][0]["path"], "/srv/a");
  // The store app was in the linked file before, so the update also read through the links and did
  // not start from an empty registry.
  EXPECT_EQ(written["storeApps"].size(), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

// Damaged folder entries are the user's to mend, so they are kept after the written folders.
TEST_F(ProjectRegistry, SaveKeepsOnlyStoreAppsTheMarksOfFoldersListedAgainAndDamage) {
  install_fixture("tool.json");
  // The folder "/srv/apps/reused" is passed with a new id, so its old entry can only be found by
  // its path.
  ASSERT_EQ(
      save_project_registry(
          registry(), {{"0123456789abcdef", "/srv/apps/space", "Space", "2025-01-02T03:04:05Z"},
                       {"aaaaaaaaaaaaaaaa", "/srv/apps/reused", "Reused", ""},
                       {"bbbbbbbbbbbbbbbb", "/srv/apps/new", "New", "2026-01-01T00:00:00Z"}}),
      std::nullopt);
  // Compared as raw text, so the order of members, the indentation and the final newline are
  // checked as well.
  EXPECT_EQ(read_file(registry()), read_fixture("registry/tool-saved.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST_F(ProjectRegistry, SaveDropsAnEmptyStoreAppList) {
  write_file(registry(), R"({"projects": [], "storeApps": [], "extra": 1})");
  ASSERT_EQ(save_project_registry(registry(), {}), std::nullopt);
  // The unknown member "extra" goes together with the empty store app list, and a version is
  // written although the file had none.
  EXPECT_EQ(read_file(registry()), "{\n  \"projects\": [],\n  \"version\": 1\n}\n");
}

TEST_F(ProjectRegistry, SaveNeverReplacesAFileItCannotRead) {
  write_file(registry(), "{\"projects\": [");
  // The problem is the same text the reader gives, path included, so a caller can show it as it
  // is.
  EXPECT_EQ(save_project_registry(registry(), {{"aaaaaaaaaaaaaaaa", "/srv/a", "A", ""}}),
            registry().string() + ": not JSON");
  EXPECT_EQ(read_file(registry()), "{\"projects\": [");
}

TEST_F(ProjectRegistry, UpdateCreatesTheFirstRegistryWithItsFolder) {
  // Neither "home" nor ".ferroquill" exists yet, so the update must create both folders before it
  // can write. A missing registry counts as an empty one here, not as a failure.
  const fs::path nested = dir_ / "home" / ".ferroquill" / "projects.json";
  update_project_registry(nested, {project("aaaaaaaaaaaaaaaa", "/srv/apps/new", "New")}, {});
  // Members appear in alphabetical order because nlohmann::json keeps objects sorted by key. There
  // is no "storeApps" member, as there are no store apps to carry over.
  EXPECT_EQ(read_file(nested),
            "{\n  \"projects\": [\n    {\n      \"added\": \"2024-01-01T00:00:00Z\",\n"
            "      \"id\": \"aaaaaaaaaaaaaaaa\",\n      \"name\": \"New\",\n"
            "      \"path\": \"/srv/apps/new\"\n    }\n  ],\n  \"version\": 1\n}\n");
}

TEST_F(ProjectRegistry, UpdateKeepsTheToolsFoldersAndDropsMovedAndRemovedOnes) {
  install_fixture("tool.json");
  update_project_registry(registry(),
                          {project("aaaaaaaaaaaaaaaa", "/srv/apps/new", "New"),
                           // The registry's "/srv/apps/space" under a new path: the same id.
                           project("0123456789abcdef", "/srv/apps/space-moved", "Space")},
                          {"/srv/apps/upper"});
  // Our folders come first, in the order passed, followed by the registry's others in their old
  // order. The old "/srv/apps/space" is gone because its id is now ours under another path, and
  // "/srv/apps/upper" because it was passed as removed.
  const std::vector<RegistryEntry> expected = {
      {"aaaaaaaaaaaaaaaa", "/srv/apps/new", "New", "2024-01-01T00:00:00Z"},
      {"0123456789abcdef", "/srv/apps/space-moved", "Space", "2024-01-01T00:00:00Z"},
      {project_id_for_path("/srv/apps/short/"), "/srv/apps/short/", "short", ""},
      {project_id_for_path("/srv/apps/reused"), "/srv/apps/reused", "Reused", ""},
      {project_id_for_path("/"), "/", "App", ""},
  };
  EXPECT_EQ(entries(), expected);
  // The tool's store apps and the marks of folders it still lists survive the write.
  const auto document = nlohmann::json::parse(read_file(registry()));
  EXPECT_EQ(document["storeApps"].size(), 2u);
  // Index 3 is "/srv/apps/reused", which we did not pass, so its mark comes from the registry's
  // entry.
  EXPECT_EQ(document["projects"][3]["ignored"], nlohmann::json::array({"play"}));
  // Index 1 is the moved folder. It shares its id with the old entry, but marks are looked up by
  // path, so it starts without any.
  EXPECT_FALSE(document["projects"][1].contains("ignored")) << "marks follow the path";
}

TEST_F(ProjectRegistry, UpdateKeepsAFolderTheToolAddedSinceTheLastRead) {
  const fq::testing::SettledFiles settled;
  const std::vector<state::Project> ours = {project("aaaaaaaaaaaaaaaa", "/srv/apps/new", "New")};
  update_project_registry(registry(), ours, {});
  // Makes sure the first update really wrote the file before the test parses and extends it.
  ASSERT_EQ(entries().size(), 1u);
  auto document = nlohmann::json::parse(read_file(registry()));
  // Stands for the other tool adding a folder between our two updates. It gives no "added" time,
  // which reads back as an empty string.
  document["projects"].push_back(
      {{"id", "bbbbbbbbbbbbbbbb"}, {"name", "Tool"}, {"path", "/srv/apps/tool"}});
  write_file(registry(), document.dump(2));

  // The same list as before is passed, without the tool's folder. Being absent from our list does
  // not delete a folder; only the list of removed paths does.
  update_project_registry(registry(), ours, {});
  const std::vector<RegistryEntry> expected = {
      {"aaaaaaaaaaaaaaaa", "/srv/apps/new", "New", "2024-01-01T00:00:00Z"},
      {"bbbbbbbbbbbbbbbb", "/srv/apps/tool", "Tool", ""},
  };
  EXPECT_EQ(entries(), expected);
}

TEST_F(ProjectRegistry, UpdateLeavesARegistryItCannotReadAloneAndSaysSo) {
  // The array and the outer object are never closed, so the folder is visible to a person but the
  // file does not parse.
  write_file(registry(), "{\"projects\": [{\"path\": \"/srv/apps/tool\"}");
  const std::string logged = logged_by([&] {
    update_project_registry(registry(), {project("aaaaaaaaaaaaaaaa", "/srv/apps/new", "New")}, {});
  });
  EXPECT_EQ(read_file(registry()), "{\"projects\": [{\"path\": \"/srv/apps/tool\"}");
  // Only the end of the log line is compared, which leaves whatever stands before the level
  // unchecked.
  EXPECT_TRUE(logged.ends_with(" warn  [host] app folder list not written: " + registry().string() +
                               ": not JSON\n"))
      << logged;
}

TEST_F(ProjectRegistry, UpdateLogsAFailedWrite) {
  // The list's own name is taken by a folder, so the new text cannot be written.
  const fs::path held = registry() / "held";
  // The child makes the folder non-empty, so the check at the end can tell that the update neither
  // removed nor replaced it.
  fs::create_directories(held);
  const std::string logged = logged_by([&] {
    update_project_registry(registry(), {project("aaaaaaaaaaaaaaaa", "/srv/apps/new", "New")}, {});
  });
  // The wording is the same as for a file that does not parse; only the reason after the path
  // differs.
  EXPECT_TRUE(logged.ends_with(" warn  [host] app folder list not written: " + registry().string() +
                               ": Is a directory (os error 21)\n"))
      << logged;
  EXPECT_TRUE(fs::exists(held));
}

}  // namespace
}  // namespace fq::registry
