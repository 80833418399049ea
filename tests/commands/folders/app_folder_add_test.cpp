/*
 * Checks how a folder becomes a listed project: its path is resolved, a configuration file is
 * looked for, and add_project_folder asks the tool about it and stores the record. The fixture
 * replaces the tool with a lambda that notes each request in calls_ and returns answer_, so a test
 * steers the add without starting a process. A successful add is looked for in the returned
 * record, in the list behind saved_state and in two files under a temporary data folder. The
 * refusal and failure tests check that the list did not grow.
 */
#include "commands/folders/app_folder_add.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "state/save_state.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

TEST(CanonicalFolder, ResolvesLinksAndFailsForMissingFolders) {
  testing::TempDir dir;
  fs::create_directories(dir / "real");
  fs::create_directory_symlink(dir / "real", dir / "link");
  // The expected path is made canonical too, because the temporary folder may itself lie behind a
  // link, as /tmp does on macOS.
  const auto real = fs::canonical(dir / "real");
  EXPECT_EQ(canonical_folder(dir / "link"), real);
  EXPECT_EQ(canonical_folder(dir / "real" / ".." / "real"), real);
  EXPECT_EQ(canonical_folder(dir / "gone"), std::nullopt);
}

TEST(HasConfigFile, AnyOfTheThreeNamesAsAFileLinksFollowed) {
  const struct {
    const char* name;
    bool file;
    bool configured;
  } cases[] = {
      {"ferroquill.config.ts", true, true},   {"ferroquill.config.js", true, true},
      {"ferroquill.config.json", true, true}, {"ferroquill.config.yaml", true, false},
      {"ferroquill.config.ts", false, false},  // a folder of that name is no configuration
  };
  // A fresh folder for each case: in a shared one the ferroquill.config.ts file of the first case
  // would still be there for the last, which expects false.
  for (const auto& c : cases) {
    testing::TempDir dir;
    if (c.file) {
      testing::write_file(dir / c.name, "{}");
    } else {
      fs::create_directories(dir / c.name);
    }
    EXPECT_EQ(has_config_file(dir.path()), c.configured) << c.name << " file " << c.file;
  }

  testing::TempDir dir;
  testing::write_file(dir / "elsewhere.json", "{}");
  fs::create_symlink(dir / "elsewhere.json", dir / "ferroquill.config.json");
  EXPECT_TRUE(has_config_file(dir.path()));
  // The link stays in the folder, so its name is still listed while nothing stands behind it.
  fs::remove(dir / "elsewhere.json");
  EXPECT_FALSE(has_config_file(dir.path())) << "a dangling link is no file";
  EXPECT_FALSE(has_config_file(dir / "gone"));
}

// A folder added with a stand-in for the tool that notes what it was asked.
class AddProjectFolder : public ::testing::Test {
 protected:
  AddProjectFolder() {
    testing::test_log_folder();
    state_.data_dir = data_.path();
    state_.registry_path = data_ / "projects.json";
    // answer_ is read when the tool is called, not here, so a test can change it after
    // construction.
    state_.tool_call = [this](const std::string& method, const json& params,
                              const std::optional<std::string>& job) {
      calls_.push_back({method, params, job.has_value()});
      return answer_;
    };
  }

  struct Call {
    std::string method;
    json params;
    // Whether a job was passed along, not which one.
    bool job;
  };
  // Declared before state_ and so destroyed after it: the folder outlives the state that points
  // into it.
  testing::TempDir data_;
  commands::AppState state_;
  json answer_ = {{"name", "Star Run"}};
  std::vector<Call> calls_;
};

TEST_F(AddProjectFolder, AppendsSavesAndRegistersTheInspectedFolder) {
  const auto project = add_project_folder("/apps/star-run", state_);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].method, "project.inspect");
  EXPECT_EQ(calls_[0].params, json({{"project", "/apps/star-run"}}));
  EXPECT_FALSE(calls_[0].job);

  EXPECT_EQ(project.path, "/apps/star-run");
  EXPECT_EQ(project.name, "Star Run");
  // An id is 16 lowercase hex digits; find_first_not_of gives npos when no other character occurs.
  EXPECT_EQ(project.id.size(), 16u);
  EXPECT_EQ(project.id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_FALSE(project.play_account || project.apple_account);
  EXPECT_FALSE(project.added.empty());
  EXPECT_EQ(state_.saved_state.lock()->projects, std::vector{project});

  const json saved = json::parse(testing::read_file(data_ / "state.json"));
  EXPECT_EQ(saved["projects"][0]["id"], project.id);
  const json registry = json::parse(testing::read_file(data_ / "projects.json"));
  EXPECT_EQ(registry["projects"][0]["path"], "/apps/star-run");
}

TEST_F(AddProjectFolder, NameFromTextOnlyAndEmptyNameKept) {
  const struct {
    json answer;
    const char* name;
  } cases[] = {
      {{{"name", ""}}, ""},
      {{{"name", 7}}, "?"},
      {json::array({"name"}), "?"},
      {nullptr, "?"},
  };
  // Gives each case its own path, /apps/0 to /apps/3, since the list carries over and a repeated
  // path would be refused.
  int n = 0;
  for (const auto& c : cases) {
    answer_ = c.answer;
    EXPECT_EQ(add_project_folder("/apps/" + std::to_string(n++), state_).name, c.name) << c.answer;
  }
}

TEST_F(AddProjectFolder, AListedPathIsRefusedBeforeTheToolIsAsked) {
  add_project_folder("/apps/star-run", state_);
  // Forgets the request of the first add, so that an empty calls_ speaks for the second one alone.
  calls_.clear();
  try {
    add_project_folder("/apps/star-run", state_);
    FAIL() << "added twice";
  } catch (const commands::CommandError& error) {
    EXPECT_EQ(error.message(), "this folder is already in the list");
  }
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(state_.saved_state.lock()->projects.size(), 1u);
  // Byte-exact: another spelling of the same folder is another path.
  EXPECT_NO_THROW(add_project_folder("/apps/star-run/", state_));
}

TEST_F(AddProjectFolder, AFolderListedWhileTheToolAnswersIsNotAddedTwice) {
  // A second add of the same folder completes while the first waits for the tool.
  bool nested = false;
  state_.tool_call = [this, &nested](const std::string&, const json&,
                                     const std::optional<std::string>&) {
    // exchange returns the old value: false on the outer call, which starts the inner add, and
    // true on the inner one, which goes straight to the answer. The inner add has listed the path
    // by the time the outer one resumes, so the outer one must look at the list again after the
    // tool's answer.
    if (!std::exchange(nested, true)) add_project_folder("/apps/star-run", state_);
    return json{{"name", "Star Run"}};
  };
  try {
    add_project_folder("/apps/star-run", state_);
    FAIL() << "added twice";
  } catch (const commands::CommandError& error) {
    EXPECT_EQ(error.message(), "this folder is already in the list");
  }
  EXPECT_EQ(state_.saved_state.lock()->projects.size(), 1u);
}

TEST_F(AddProjectFolder, AToolFailureAddsNothing) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to json.
  state_.tool_call = [](const std::string&, const json&,
                        const std::optional<std::string>&) -> json {
    throw commands::CommandError("no such folder", 4, {{"hint", "x"}});
  };
  try {
    add_project_folder("/apps/star-run", state_);
    FAIL() << "added without the tool";
  } catch (const commands::CommandError& error) {
    EXPECT_EQ(error.code(), 4);
    EXPECT_EQ(error.message(), "no such folder");
  }
  EXPECT_TRUE(state_.saved_state.lock()->projects.empty());
  EXPECT_FALSE(fs::exists(data_ / "state.json"));
}

TEST_F(AddProjectFolder, AFailedSaveLeavesTheListAsItWasSoARetryWorks) {
  // registry_path still points into the usable folder, so a missing projects.json means the
  // registry was not attempted, not that it was blocked as well.
  testing::write_file(data_ / "blocker", "");
  state_.data_dir = data_ / "blocker";  // a file where the data folder should be
  EXPECT_THROW(add_project_folder("/apps/star-run", state_), commands::CommandError);
  EXPECT_TRUE(state_.saved_state.lock()->projects.empty());
  EXPECT_FALSE(fs::exists(data_ / "projects.json")) << "the registry follows a saved state only";

  state_.data_dir = data_.path();
  // Had the failed add left its entry behind, this one would be refused as already listed.
  const auto project = add_project_folder("/apps/star-run", state_);
  EXPECT_EQ(state_.saved_state.lock()->projects, std::vector{project});
}

}  // namespace
}  // namespace fq::commands
