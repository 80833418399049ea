#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "credentials/secret_store.hpp"
#include "credentials/sync_workspace.hpp"
#include "support/credentials_folder.hpp"
#include "support/log_folder.hpp"
#include "support/special_files.hpp"

namespace fq::credentials {
namespace {

namespace fs = std::filesystem;

// A profile that cannot be read makes no account, and the log says which and why.
TEST(UnreadableProfiles, AreSkippedWithAWarning) {
  const fs::path log = testing::test_log_folder() / "host.log";
  testing::CredentialsFolder folder;
  folder.profile("good", {{"PLAY_SERVICE_ACCOUNT", "x.json"}});
  std::vector<std::pair<std::string, std::string>> expected;
  for (const testing::SpecialFile kind : testing::kSpecialFiles) {
    const std::string name = "special" + std::to_string(expected.size());
    testing::place_special_file(kind, folder.dir() / (name + ".json"), 2 * 1024 * 1024);
    expected.emplace_back(name, testing::special_file_error(kind, "larger than 1 MiB"));
  }
  folder.file("deep.json", "{\"a\": " + std::string(1000, '[') + std::string(1000, ']') + "}");
  expected.emplace_back("deep", "not a JSON object");
  folder.file("broken.json", "[");
  expected.emplace_back("broken", "not a JSON object");

  util::Locked<state::SavedState> saved;
  const fs::path data_dir = folder.root / "data";
  const std::optional<fs::path> home = folder.home();
  MemorySecretStore keychain;
  const fs::path registry = folder.root / "projects.json";
  const std::string before = testing::read_file(log);
  ASSERT_EQ(sync_workspace({saved, data_dir, folder.dir(), home, keychain, registry}),
            std::nullopt);

  const std::string logged = testing::read_file(log).substr(before.size());
  for (const auto& [name, reason] : expected) {
    EXPECT_NE(logged.find("warn  [host] credential profile skipped: profile " + name + ": " +
                          reason + "\n"),
              std::string::npos)
        << logged;
  }
  const auto accounts = saved.lock()->accounts;
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].profile, "good");
}

}  // namespace
}  // namespace fq::credentials
