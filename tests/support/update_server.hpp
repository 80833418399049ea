#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "config/app_identity.hpp"
#include "support/https_test_server.hpp"
#include "support/temp_dir.hpp"
#include "support/update_signing.hpp"
#include "update/update_setup.hpp"

namespace fq::testing {

// The update server on a loopback port with a signing key of the test's own, and an install
// root in which the running program sits in its version folder, as an installed one does.
class UpdateServer {
 public:
  static constexpr const char* kPackageUrl = "https://updates.ferroquill.dev/files/package.tar.gz";

  UpdateServer() {
    std::filesystem::create_directories(server.files() / "desktop" / "beta");
    std::filesystem::create_directories(root() / config::kVersion);
    write_program(running_program(), "#!/bin/sh\n");
  }

  std::filesystem::path root() const { return work / "program"; }
  std::filesystem::path running_program() const {
    return root() / config::kVersion / config::kExecutableName;
  }

  static void write_program(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    std::filesystem::permissions(file, std::filesystem::perms(0755));
  }

  // A tar.gz of a program folder (the program and a data file) served as "files/<name>".
  std::filesystem::path make_package(const std::string& name = "package.tar.gz",
                                     const std::string& program = "#!/bin/sh\necho new\n",
                                     bool with_program = true) const {
    const TempDir folder;
    if (with_program) write_program(folder / std::string(config::kExecutableName), program);
    std::ofstream(folder / "data.txt") << "data of " << name;
    const auto archive = server.files() / name;
    const std::string command =
        "tar -czf '" + archive.string() + "' -C '" + folder.path().string() + "' .";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return archive;
  }

  // A manifest offering `version` with this system's package and its signature.
  nlohmann::json release(const std::string& version, const std::string& signature,
                         const std::string& url = kPackageUrl) const {
    return {{"version", version},
            {"notes", "What is new in " + version},
            {"pub_date", "2026-12-14T05:00:00Z"},
            {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", signature}}}}}};
  }
  // The signature of a package file, its trusted comment naming `version`.
  std::string signature(const std::filesystem::path& package, const std::string& version) const {
    return key.sign_file(package, "timestamp:1765690000\tfile:package.tar.gz\tversion:" + version);
  }

  // Served at the endpoint of the stable channel, or of "beta" with "beta/latest.json".
  void publish(const nlohmann::json& manifest, const std::string& path = "latest.json") const {
    std::ofstream(server.files() / "desktop" / path) << manifest.dump();
  }

  update::UpdateSetup setup() const {
    update::UpdateSetup setup;
    setup.public_key = key.public_key_file();
    setup.install_root = root();
    setup.running_program = running_program();
    setup.client = server.client_options();
    return setup;
  }

  HttpsTestServer server;
  TestSigningKey key;
  TempDir work;
};

}  // namespace fq::testing
