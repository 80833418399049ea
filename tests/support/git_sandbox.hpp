#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ai_fix/git_queries.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// A git repository in a temporary folder, with git reading no configuration of the machine or
// the user: HOME is a folder of the sandbox, the system configuration is off.
class GitSandbox {
 public:
  // The repository's top folder gets the name given: names that are hard to get right.
  explicit GitSandbox(std::string repo_name = "repo") : repo_name_(std::move(repo_name)) {
    std::filesystem::create_directories(home());
    write(home() / ".gitconfig",
          "[user]\n\tname = Test\n\temail = test@example.com\n[init]\n\tdefaultBranch = main\n"
          "[core]\n\tautocrlf = false\n");
    std::filesystem::create_directories(repo());
    git({"init", "-q"});
  }

  std::filesystem::path home() const { return dir / "home"; }
  std::filesystem::path repo() const { return dir / repo_name_; }

  // Runs git in the repository; a failure fails the test.
  std::string git(const std::vector<std::string>& args) const {
    const auto output = ai_fix::run_git(repo(), args);
    EXPECT_TRUE(output.ok()) << output.error();
    return output.ok() ? output.value() : std::string();
  }

  static void write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Writes the files below the repository and commits them.
  void commit(const std::vector<std::pair<std::string, std::string>>& files) const {
    for (const auto& [path, bytes] : files) write(repo() / path, bytes);
    git({"add", "-A"});
    git({"commit", "-q", "-m", "files"});
  }

  std::string repo_name_;
  TempDir dir;
  // Put back when the sandbox goes: the suite's later tests share the process.
  ScopedEnv home_env_{"HOME", (dir / "home").c_str()};
  ScopedEnv no_system_config_{"GIT_CONFIG_NOSYSTEM", "1"};
};

// An executable shell script.
inline void write_script(const std::filesystem::path& path, const std::string& body) {
  GitSandbox::write(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
}

}  // namespace fq::testing
