/*
 * Checks that listing the app folders notices what changed on disk since the last list, although
 * earlier reads are kept. Each case builds a new workspace with two folders, lists it once to fill
 * what is kept, makes one change to a package file, a folder or the registry, and lists again.
 * File sizes and modification times are controlled on purpose, so that some changes differ in time
 * alone and others in neither. A last test covers hide marks that reach the saved state through
 * the registry.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/accounts_program.hpp"
#include "support/settled_files.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::write_file;

// Times count from a fixed date, so two files can be given the very same time, or times exactly
// one second apart, whatever the clock says.
void set_modified(const fs::path& file, std::chrono::seconds since_2020) {
  fs::last_write_time(file,
                      fs::file_time_type::clock::from_sys(
                          std::chrono::sys_days{std::chrono::year{2020} / 1 / 1} + since_2020));
}

std::string package(const std::string& pin) {
  return json{{"devDependencies", {{"ferroquill", pin}}}}.dump();
}

// Two app folders the command-line tool registered, "Alpha" pinning another tool version and
// "Bravo" without a "package.json", listed once so that every read is kept.
class ListedFolders {
 public:
  ListedFolders() {
    fs::create_directories(folder("alpha"));
    fs::create_directories(folder("bravo"));
    write_file(folder("alpha") / "package.json", package("^0.9.1"));
    // This known time is what later cases repeat or move by a second; the registry gets the same
    // below.
    set_modified(folder("alpha") / "package.json", 1s);
    write_registry(
        {entry("00000000000000a1", "Alpha", "alpha"), entry("00000000000000b2", "Bravo", "bravo")});
    set_modified(registry(), 1s);
  }

  fs::path folder(const std::string& name) const { return p.folder.root / "apps" / name; }
  fs::path registry() const { return p.program.registry(); }

  json entry(const std::string& id, const std::string& name, const std::string& folder_name) {
    return {{"added", "2026-01-01T00:00:00Z"},
            {"id", id},
            {"name", name},
            {"path", folder(folder_name).string()}};
  }
  // An empty path means the registry itself. Another path lets a case prepare a replacement aside
  // and rename it into place.
  void write_registry(const json& folders, const fs::path& file = {}) {
    write_file(file.empty() ? registry() : file,
               json{{"projects", folders}, {"version", 1}}.dump(2));
  }

  // Each listed folder as "<name>", then " missing" and " pin <pin>" where they apply.
  std::vector<std::string> list() {
    const auto answer = p.call("projects_list");
    EXPECT_TRUE(answer.ok) << answer.value;
    std::vector<std::string> rows;
    for (const auto& view : answer.value) {
      std::string row = view["name"].get<std::string>();
      if (view["missing"].get<bool>()) row += " missing";
      if (view["ferroquillPin"].is_string())
        row += " pin " + view["ferroquillPin"].get<std::string>();
      rows.push_back(row);
    }
    return rows;
  }

  testing::AccountsProgram p;
};

using Rows = std::vector<std::string>;

TEST(ProjectsList, ShowsWhatChangedOnDiskSinceTheLastList) {
  const testing::SettledFiles settled;
  const struct {
    const char* change;
    std::function<void(ListedFolders&)> make;
    Rows rows;
  } cases[] = {
      {"nothing", [](ListedFolders&) {}, {"Alpha pin ^0.9.1", "Bravo"}},
      {"a pin edited in place",
       [](ListedFolders& w) { write_file(w.folder("alpha") / "package.json", package("^0.9.12")); },
       {"Alpha pin ^0.9.12", "Bravo"}},
      {"a pin edited in place to the same size",
       [](ListedFolders& w) {
         // "^0.9.2" is as long as "^0.9.1", so the size stays equal and only the time, moved from
         // 1s to 2s, gives the edit away. The case before it changes the size instead, with
         // "^0.9.12".
         write_file(w.folder("alpha") / "package.json", package("^0.9.2"));
         set_modified(w.folder("alpha") / "package.json", 2s);
       },
       {"Alpha pin ^0.9.2", "Bravo"}},
      {"a package file replaced by one of the same size and time",
       [](ListedFolders& w) {
         // Size and time both match the old file here. The rename puts a different file at the
         // same path, so something besides those two values has to reveal the change.
         const fs::path next = w.folder("alpha") / "package.json.new";
         write_file(next, package("^0.9.3"));
         set_modified(next, 1s);
         fs::rename(next, w.folder("alpha") / "package.json");
       },
       {"Alpha pin ^0.9.3", "Bravo"}},
      {"a package file removed",
       [](ListedFolders& w) { fs::remove(w.folder("alpha") / "package.json"); },
       {"Alpha", "Bravo"}},
      {"a package file added",
       [](ListedFolders& w) { write_file(w.folder("bravo") / "package.json", package("2.0.0")); },
       {"Alpha pin ^0.9.1", "Bravo pin 2.0.0"}},
      {"a folder removed",
       [](ListedFolders& w) { fs::remove_all(w.folder("alpha")); },
       {"Alpha missing", "Bravo"}},
      {"the registry rewritten in place to the same size, another folder in it",
       [](ListedFolders& w) {
         // The new folder must exist, or its row would read "Delta missing". Name, path and id are
         // as long as those of Bravo, which keeps the registry's size equal.
         fs::create_directories(w.folder("delta"));
         w.write_registry({w.entry("00000000000000a1", "Alpha", "alpha"),
                           w.entry("00000000000000d4", "Delta", "delta")});
         set_modified(w.registry(), 2s);
       },
       {"Alpha pin ^0.9.1", "Delta"}},
      {"the registry replaced by one of the same size and time, another folder in it",
       [](ListedFolders& w) {
         fs::create_directories(w.folder("carol"));
         // The replacement is written beside the registry, since a rename within one folder swaps
         // the file instead of rewriting it.
         const fs::path next = w.registry().string() + ".new";
         w.write_registry({w.entry("00000000000000a1", "Alpha", "alpha"),
                           w.entry("00000000000000c3", "Carol", "carol")},
                          next);
         set_modified(next, 1s);
         fs::rename(next, w.registry());
       },
       {"Alpha pin ^0.9.1", "Carol"}},
      {"the registry lost a folder",
       [](ListedFolders& w) {
         // With a single entry, plain braces could be read as a copy of that object, so the list
         // is spelled out. Bravo's folder is untouched and Alpha's stays on disk; only the
         // registry decides what is listed.
         w.write_registry(json::array({w.entry("00000000000000b2", "Bravo", "bravo")}));
       },
       {"Bravo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // A new workspace for each case, so that no change carries over into the next.
    ListedFolders workspace;
    ASSERT_EQ(workspace.list(), (Rows{"Alpha pin ^0.9.1", "Bravo"}));
    c.make(workspace);
    // Listed twice: the first call must notice the change, and the second must give the same rows
    // once the new reads are kept.
    EXPECT_EQ(workspace.list(), c.rows);
    EXPECT_EQ(workspace.list(), c.rows);
  }
}

TEST(ProjectsList, TakesHideMarksTheToolWroteSinceTheLastList) {
  const testing::SettledFiles settled;
  ListedFolders workspace;
  ASSERT_EQ(workspace.list().size(), 2u);
  json alpha = workspace.entry("00000000000000a1", "Alpha", "alpha");
  // The registry says "apple" where the saved state says "ios", so the mark arrives as the
  // project's key with ":ios" after it.
  alpha["ignored"] = {"apple"};
  workspace.write_registry({alpha, workspace.entry("00000000000000b2", "Bravo", "bravo")});
  ASSERT_EQ(workspace.list().size(), 2u);
  EXPECT_EQ(workspace.p.saved().overrides.ignored,
            std::vector<std::string>{"project:00000000000000a1:ios"});
}

}  // namespace
}  // namespace fq::commands
