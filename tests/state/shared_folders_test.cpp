#include "state/shared_folders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "registry/project_registry.hpp"
#include "support/data_folder_app.hpp"

namespace fq::state {
namespace {

TEST(SharedFolders, WithoutAHomeFolderNothingIsPlacedInTheWorkingFolder) {
  unsetenv("FERROQUILL_CREDENTIALS_DIR");
  setenv("FERROQUILL_REGISTRY", "", 1);
  const SharedFolders unknown = shared_folders(std::nullopt);
  EXPECT_TRUE(unknown.credentials_dir.empty());
  EXPECT_TRUE(unknown.registry_path.empty());
  EXPECT_EQ(registry::save_project_registry(unknown.registry_path, {}), std::string(kNoRegistry));

  setenv("FERROQUILL_CREDENTIALS_DIR", "/srv/keys", 1);
  EXPECT_EQ(shared_folders(std::nullopt).credentials_dir, "/srv/keys");
  unsetenv("FERROQUILL_CREDENTIALS_DIR");
  unsetenv("FERROQUILL_REGISTRY");
}

TEST(SharedFolders, CredentialCommandsSayTheFolderIsUnknown) {
  fq::testing::DataFolderApp p;
  p.app.state.credentials_dir.clear();
  const auto expected = fq::testing::DataFolderApp::error(std::string(kNoCredentialsFolder));
  EXPECT_EQ(p.call("accounts_list").value, expected);
  p.app.state.saved_state.lock()->accounts.push_back(
      {"00112233445566ff", "Demo", AccountKind::play, "2026-01-01T00:00:00Z", {}, "demo", {}});
  EXPECT_EQ(p.call("account_set_play_developer", {{"id", "00112233445566ff"}, {"developerId", "1"}})
                .value,
            expected);
  EXPECT_EQ(p.call("account_check", {{"id", "00112233445566ff"}}).value, expected);
}

}  // namespace
}  // namespace fq::state
