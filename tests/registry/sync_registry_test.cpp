#include "registry/sync_registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "registry/project_id.hpp"
#include "support/log_folder.hpp"
#include "support/state_records.hpp"
#include "support/temp_dir.hpp"

namespace fq::registry {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using fq::testing::project;

// Members of the folder list that name no folder are damage, not the removal of every folder
// the list fails to name: those stay with their account links, and the damage stays in the file.
TEST(SyncRegistry, DamagedFolderEntriesDropNoFolderNorItsAccountLinks) {
  const fs::path log = fq::testing::test_log_folder() / "host.log";
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  state::Project linked = project("aaaaaaaaaaaaaaaa", "/srv/a", "A");
  linked.play_account = "cccccccccccccccc";
  const state::Link link{"ios:cccccccccccccccc:1", "aaaaaaaaaaaaaaaa"};
  const state::Project added = project(project_id_for_path("/srv/b"), "/srv/b", "B");
  const struct {
    json projects;
    std::vector<state::Project> expected;
  } cases[] = {
      {json::array({5, nullptr}), {linked}},
      {json::array({{{"id", "aaaaaaaaaaaaaaaa"}, {"path", "srv/a"}, {"name", "A"}}}), {linked}},
      {json::array({{{"id", "aaaaaaaaaaaaaaaa"}, {"name", "A"}}}), {linked}},
      // A folder the list still names comes in beside the kept ones.
      {json::array({{{"id", added.id}, {"path", "/srv/b"}, {"name", "B"}, {"added", added.added}},
                    {{"path", 7}}}),
       {added, linked}},
  };
  for (const auto& c : cases) {
    state::SavedState saved;
    saved.projects = {linked};
    saved.overrides.links = {link};
    fq::testing::write_file(registry, json{{"version", 1}, {"projects", c.projects}}.dump());
    const std::string before = fq::testing::read_file(log);

    EXPECT_EQ(sync_projects_from_registry(saved, registry), c.expected.size() > 1)
        << c.projects.dump();
    EXPECT_EQ(saved.projects, c.expected) << c.projects.dump();
    EXPECT_EQ(saved.overrides.links, std::vector<state::Link>{link}) << c.projects.dump();
    const std::string logged = fq::testing::read_file(log).substr(before.size());
    EXPECT_NE(logged.find("warn  [host] app folder list damaged: " + registry.string() + ": "),
              std::string::npos)
        << logged;
    const json written = json::parse(fq::testing::read_file(registry))["projects"];
    for (const json& member : c.projects) {
      EXPECT_NE(std::find(written.begin(), written.end(), member), written.end()) << written.dump();
    }
  }
}

// The saved folder the registry names with another way of writing its path: the same folder,
// with its store links, studio and hide mark.
TEST(SyncRegistry, AFolderWrittenAnotherWayKeepsEverythingSavedWithIt) {
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  state::Project linked = project("aaaaaaaaaaaaaaaa", "/srv/a", "A");
  linked.play_account = "cccccccccccccccc";
  state::Overrides overrides;
  overrides.links = {{"ios:cccccccccccccccc:1", "aaaaaaaaaaaaaaaa"}};
  overrides.app_studio = {{"project:aaaaaaaaaaaaaaaa", "s1"}};
  overrides.ignored = {"project:aaaaaaaaaaaaaaaa:ios"};
  for (const char* path : {"/srv/a/", "/srv//a", "/srv/./a", "//srv/a//"}) {
    state::SavedState saved;
    saved.projects = {linked};
    saved.overrides = overrides;
    fq::testing::write_file(
        registry,
        json{
            {"projects",
             {{{"id", "aaaaaaaaaaaaaaaa"}, {"path", path}, {"name", "A"}, {"ignored", {"apple"}}}}}}
            .dump());

    EXPECT_FALSE(sync_projects_from_registry(saved, registry)) << path;
    EXPECT_FALSE(sync_ignored_from_registry(saved, registry)) << path;
    EXPECT_EQ(saved.projects, std::vector<state::Project>{linked}) << path;
    EXPECT_EQ(saved.overrides, overrides) << path;
  }
}

// A hide mark the registry cannot show (a mark of another type, a file without a folder list)
// stays the user's.
TEST(SyncRegistry, HideMarksTheRegistryCannotShowStay) {
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  const state::Account apple_account{"cccccccccccccccc",
                                     "Studio",
                                     state::AccountKind::apple,
                                     "2024-01-01T00:00:00Z",
                                     std::nullopt,
                                     "studio",
                                     std::nullopt};
  const std::vector<std::string> ignored = {"app:ios:cccccccccccccccc:1234567890",
                                            "project:aaaaaaaaaaaaaaaa:ios"};
  const json store_app = {{"store", "apple"}, {"appId", "1234567890"}};
  const json folder = {{"id", "aaaaaaaaaaaaaaaa"}, {"path", "/srv/a"}, {"name", "A"}};
  const auto marked = [](json object, json marks) {
    object["ignored"] = std::move(marks);
    return object;
  };
  const json cases[] = {
      {{"projects", {marked(folder, "apple")}}, {"storeApps", {marked(store_app, "apple")}}},
      {{"projects", {marked(folder, 5)}}, {"storeApps", {marked(store_app, {{"apple", true}})}}},
      {{"version", 1}},
      {{"version", 1}, {"storeApps", {store_app}}},
  };
  for (const json& registry_value : cases) {
    state::SavedState saved;
    saved.projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")};
    saved.accounts = {apple_account};
    saved.overrides.ignored = ignored;
    fq::testing::write_file(registry, registry_value.dump());

    sync_projects_from_registry(saved, registry);
    sync_ignored_from_registry(saved, registry);
    // Marks read back from the file may come in another order.
    std::vector<std::string> kept = saved.overrides.ignored;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, ignored) << registry_value.dump();
    // A file written from the saved folders carries their marks.
    const json written = json::parse(fq::testing::read_file(registry));
    if (!registry_value.contains("projects")) {
      EXPECT_EQ(written["projects"][0]["ignored"], json::array({"apple"})) << written.dump();
    }
  }
}

// The registry is read at every sync; its damage is told once, not at every read of the same file.
TEST(SyncRegistry, DamageIsToldOnceAndChangesNoSavedFolder) {
  const fs::path log = fq::testing::test_log_folder() / "host.log";
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  state::Project linked = project("aaaaaaaaaaaaaaaa", "/srv/a", "A");
  linked.play_account = "cccccccccccccccc";
  const struct {
    std::string text;
    std::string told;
  } cases[] = {
      {R"({"version":1,"projects":[{"id":"aaaaaaaaaaaaaaaa","path":"/srv/a"}],"projects":[]})",
       "app folder list not synced: " + registry.string() + ": member `projects` given twice"},
      {R"({"version":1,"projects":[{"id":"aaaaaaaaaaaaaaaa","path":"/srv/a","name":"A"},5]})",
       "app folder list damaged: " + registry.string() + ": 1 entries name no app folder"},
  };
  for (const auto& c : cases) {
    fq::testing::write_file(registry, c.text);
    const std::string before = fq::testing::read_file(log);
    for (int sync = 0; sync < 2; ++sync) {
      state::SavedState saved;
      saved.projects = {linked};
      EXPECT_FALSE(sync_projects_from_registry(saved, registry)) << c.text;
      EXPECT_FALSE(sync_ignored_from_registry(saved, registry)) << c.text;
      EXPECT_EQ(saved.projects, std::vector<state::Project>{linked}) << c.text;
    }
    const std::string logged = fq::testing::read_file(log).substr(before.size());
    const std::size_t first = logged.find(c.told);
    EXPECT_NE(first, std::string::npos) << logged;
    EXPECT_EQ(logged.find(c.told, first + 1), std::string::npos) << logged;
    EXPECT_EQ(fq::testing::read_file(registry), c.text);
  }
}

// A hide list holding anything but words says nothing the user can be sure of: the saved marks
// stay while the damage lasts, and the damage is told once, beside the file's other damage.
TEST(SyncRegistry, HideListsOfOtherTypesKeepTheSavedMarksAndAreToldOnce) {
  const fs::path log = fq::testing::test_log_folder() / "host.log";
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  const state::Account apple_account{"cccccccccccccccc",
                                     "Studio",
                                     state::AccountKind::apple,
                                     "2024-01-01T00:00:00Z",
                                     std::nullopt,
                                     "studio",
                                     std::nullopt};
  const std::vector<std::string> ignored = {"project:aaaaaaaaaaaaaaaa:ios",
                                            "app:ios:cccccccccccccccc:1234567890"};
  const json folder = {{"id", "aaaaaaaaaaaaaaaa"}, {"path", "/srv/a"}, {"name", "A"}};
  const json store_app = {{"store", "apple"}, {"appId", "1234567890"}};
  const auto marked = [](json object, json marks) {
    object["ignored"] = std::move(marks);
    return object;
  };
  // The marks the saved entries stand for, where an entry is not the damaged one.
  const json hidden_folder = marked(folder, json::array({"apple"}));
  const json hidden_app = marked(store_app, json::array({"apple"}));
  const struct {
    json document;
    int damaged;
  } cases[] = {
      {{{"projects", {marked(folder, json::array({5, nullptr}))}}, {"storeApps", {hidden_app}}}, 1},
      {{{"projects", {marked(folder, json::array({"play", 7}))}}, {"storeApps", {hidden_app}}}, 1},
      {{{"projects", {hidden_folder}}, {"storeApps", {marked(store_app, json::array({nullptr}))}}},
       1},
      {{{"projects", {marked(folder, 5)}}, {"storeApps", {marked(store_app, {{"apple", true}})}}},
       2},
  };
  for (const auto& c : cases) {
    fq::testing::write_file(registry, c.document.dump());
    const std::string before = fq::testing::read_file(log);
    for (int sync = 0; sync < 2; ++sync) {
      state::SavedState saved;
      saved.projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")};
      saved.accounts = {apple_account};
      saved.overrides.ignored = ignored;
      // The folder list is read first, as at every sync: its own problems are told beside.
      sync_projects_from_registry(saved, registry);
      sync_ignored_from_registry(saved, registry);
      std::vector<std::string> kept = saved.overrides.ignored;
      std::sort(kept.begin(), kept.end());
      std::vector<std::string> expected = ignored;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(kept, expected) << c.document.dump();
    }
    const std::string logged = fq::testing::read_file(log).substr(before.size());
    const std::string line = "app folder list damaged: " + registry.string() + ": " +
                             std::to_string(c.damaged) +
                             " entries hold hide marks that are not a list of words";
    const std::size_t first = logged.find(line);
    EXPECT_NE(first, std::string::npos) << logged;
    EXPECT_EQ(logged.find(line, first + 1), std::string::npos) << logged;
  }
}

// A registry that is a link to a file in a folder that is gone cannot be written at any sync of a
// start: worth one line, not one per sync.
TEST(SyncRegistry, ARegistryThatCannotBeWrittenIsToldOnce) {
  const fs::path log = fq::testing::test_log_folder() / "host.log";
  fq::testing::TempDir dir;
  const fs::path registry = dir / "projects.json";
  fs::create_symlink(dir / "gone" / "projects.json", registry);
  const std::string before = fq::testing::read_file(log);
  for (int sync = 0; sync < 4; ++sync) {
    state::SavedState saved;
    saved.projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")};
    EXPECT_FALSE(sync_projects_from_registry(saved, registry));
    EXPECT_FALSE(sync_ignored_from_registry(saved, registry));
  }
  const std::string logged = fq::testing::read_file(log).substr(before.size());
  const std::string told = "app folder list not synced: ";
  const std::size_t first = logged.find(told);
  EXPECT_NE(first, std::string::npos) << logged;
  EXPECT_EQ(logged.find(told, first + 1), std::string::npos) << logged;
}

}  // namespace
}  // namespace fq::registry
