#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "downloads/download_client.hpp"
#include "update/minisign.hpp"
#include "update/release_manifest.hpp"
#include "util/or_error.hpp"

namespace fq::update {

// How the program updates itself. The program's defaults (the update host, our key, this
// version, the per-user install root, its own executable) are filled in at start-up; tests
// point them at their own server, key and folders.
struct UpdaterSettings {
  std::string endpoint;
  std::string public_key;  // Base64 of the minisign public key file
  std::string running_version;
  std::optional<std::filesystem::path> install_root;
  std::optional<std::filesystem::path> running_program;
  // The manifest must arrive within this time; the package only has to keep coming (the
  // client's stall rule), since a large package on a slow line takes longer.
  std::chrono::seconds manifest_time_limit{30};
  downloads::ClientOptions client;
};

// A newer release that this system has a package for, its trusted comment already checked.
struct OfferedUpdate {
  std::string version;
  std::optional<std::string> notes;
  std::optional<std::int64_t> date;  // Unix seconds, UTC
  ReleasePackage package;
  MinisignSignature signature;
};

// An installed update waiting for its restart. It holds the lock of the program's installs, so
// no second install begins before the program has restarted into this one.
struct InstalledUpdate {
  std::filesystem::path program;  // what to start: "current/<program>" in the install root
  std::unique_lock<std::mutex> hold;
};

// The program's self-update facility: a release manifest per endpoint, packages signed with
// minisign, an install beside the running version, a restart. Its error texts hold the words
// "signature", "404" or "platform" only for those very failures.
class Updater {
 public:
  static util::OrError<Updater> build(UpdaterSettings settings);

  // None when the latest release is not newer than the running version.
  util::OrError<std::optional<OfferedUpdate>> check() const;

  // Why this program cannot install updates at all (see install_refusal), or none.
  util::ErrorText install_refusal() const;

  // Called per received piece with the bytes so far and the package's announced size.
  using Progress = std::function<void(std::uint64_t received, std::optional<std::uint64_t> total)>;

  // Downloads the package into the install root, verifies it against the key and installs it.
  // Fails at once while another install holds `install_lock`, the program's one lock of its
  // installs; the installed update keeps holding it.
  util::OrError<InstalledUpdate> download_and_install(const OfferedUpdate& update,
                                                      std::mutex& install_lock,
                                                      const Progress& progress) const;

 private:
  Updater(UpdaterSettings settings, MinisignKey key);

  UpdaterSettings settings_;
  MinisignKey key_;
};

}  // namespace fq::update
