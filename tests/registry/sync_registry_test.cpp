#include "registry/sync_registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "registry/project_id.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"

namespace fq::registry {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

state::Project project(std::string id, std::string path, std::string name) {
  return {std::move(id), std::move(path), std::move(name),
          std::nullopt,  std::nullopt,    "2024-01-01T00:00:00Z"};
}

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

}  // namespace
}  // namespace fq::registry
