#pragma once

// The stand-in tool's sample store and the demo workspace, read from the repository, so the tests
// check the tool against its own data instead of a copy of it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.hpp"

namespace fq::testing {

inline std::filesystem::path repository_root() {
  return std::filesystem::path(FQ_TEST_FIXTURES).parent_path().parent_path();
}

// cli-sim/data/apps/<slug>.json as written (date tokens not expanded).
inline nlohmann::json sample_app(const std::string& slug) {
  return nlohmann::json::parse(
      read_file(repository_root() / "cli-sim" / "data" / "apps" / (slug + ".json")));
}

// cli-sim/data/tools.json: the sample machine's local tools.
inline nlohmann::json sample_tools() {
  return nlohmann::json::parse(read_file(repository_root() / "cli-sim" / "data" / "tools.json"));
}

// The demo workspace's app folder of a sample app.
inline std::string demo_folder(const std::string& slug) {
  return (repository_root() / "examples" / "demo" / "apps" / slug).string();
}

// A copy of a demo app folder in a temporary folder, so what the tool writes into a folder never
// reaches the repository.
class DemoFolderCopy {
 public:
  explicit DemoFolderCopy(const std::string& slug) {
    std::filesystem::copy(demo_folder(slug), dir_.path() / slug,
                          std::filesystem::copy_options::recursive);
    path_ = dir_.path() / slug;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  TempDir dir_;
  std::filesystem::path path_;
};

}  // namespace fq::testing
