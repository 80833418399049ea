#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.hpp"

namespace fq::testing {

// Key texts with markers that must never show up anywhere but in the credential files and the
// "credentials" parameter of a tool call.
inline constexpr const char* kAppleCanary = "CANARY-APPLE-KEY-5d2e91";
inline constexpr const char* kPlayCanary = "CANARY-PLAY-KEY-8a7c33";

inline std::string canary_p8(const std::string& marker = kAppleCanary) {
  return "-----BEGIN PRIVATE KEY-----\n" + marker + "\n-----END PRIVATE KEY-----\n";
}

// A service-account key as the program stores it: compact, members sorted.
inline std::string canary_service_account(
    const std::string& email = "ferroquill-demo@demo-studio-412019.iam.gserviceaccount.com",
    const std::string& marker = kPlayCanary) {
  return nlohmann::json{
      {"client_email", email}, {"private_key", canary_p8(marker)}, {"type", "service_account"}}
      .dump();
}

// A credentials folder laid out by a test, with a home folder beside it for "~/" paths.
struct CredentialsFolder {
  CredentialsFolder() {
    std::filesystem::create_directories(dir());
    std::filesystem::create_directories(home());
  }

  std::filesystem::path dir() const { return root / "credentials"; }
  std::filesystem::path home() const { return root / "home"; }

  void profile(const std::string& name, const nlohmann::json& members) const {
    write_file(dir() / (name + ".json"), members.dump(2) + "\n");
  }
  void file(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::create_directories((dir() / relative).parent_path());
    write_file(dir() / relative, text);
  }
  std::string text(const std::filesystem::path& relative) const {
    return read_file(dir() / relative);
  }
  nlohmann::json json(const std::string& name) const {
    return nlohmann::json::parse(text(name + ".json"));
  }

  TempDir root;
};

// The permission bits of a file or folder, links not followed.
inline unsigned mode_of(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

}  // namespace fq::testing
