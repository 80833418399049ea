/*
 * Takes updates through their whole course against a test server: a package is made and signed, a
 * manifest with the signature is published, a check turns it into an offer, and
 * download_and_install puts it into the install root. The root starts with the running version
 * 0.8.77 alone, so listing its entries shows what an install left behind. The check judges the
 * manifest and the signed version; the package's bytes are judged during the install. Installs
 * share install_lock_, which a successful one keeps in its result.
 */
#include "update/updater.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <set>

#include "support/update_server.hpp"
#include "update/program_install.hpp"
#include "update/update_error_text.hpp"
#include "update/update_setup.hpp"

namespace fq::update {
namespace {

namespace fs = std::filesystem;
using fq::testing::TestSigningKey;
using fq::testing::UpdateServer;

// What the install root holds besides the running version: each name once.
std::set<std::string> root_entries(const fs::path& root) {
  // A set, because directory_iterator gives the entries in no fixed order.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root)) names.insert(entry.path().filename());
  return names;
}

class UpdaterTest : public ::testing::Test {
 protected:
  // Built anew at each call from the server's present setup, so no test carries an Updater over
  // from an earlier step.
  Updater updater(const std::string& channel = "stable") {
    auto built = updater_for_channel(release_server_.setup(), channel);
    EXPECT_TRUE(built.ok()) << built.error();
    return built.value();
  }
  // Needs a newer release to be published already, since each call asks the server again. Tests
  // that expect a failed check use check_message instead.
  OfferedUpdate offer(const std::string& channel = "stable") {
    auto offered = updater(channel).check();
    EXPECT_TRUE(offered.ok()) << offered.error();
    EXPECT_TRUE(offered.ok() && offered.value());
    return *offered.value();
  }
  // A release of 0.9.0 whose package is signed as 0.9.0, published on the stable channel.
  void publish_release() {
    // The package must exist before it is signed, as the signature covers its bytes, and the
    // manifest comes last because it carries the signature. The version is given twice, once for
    // the manifest and once for the signed comment, and a check passes only if the two agree.
    const auto package = release_server_.make_package();
    release_server_.publish(
        release_server_.release("0.9.0", release_server_.signature(package, "0.9.0")));
  }
  // check_for_update already gives errors in the user's wording, so they compare directly. Errors
  // of download_and_install are raw, and the tests pass them through update_error_text.
  std::string check_message(const std::string& channel = "stable") {
    const auto offered = check_for_update(release_server_.setup(), channel);
    return offered.ok() ? "(offered)" : offered.error();
  }

  UpdateServer release_server_;
  // The lock of the program's installs: each test has its own, as each program does, so no
  // install of one test can refuse another's.
  std::mutex install_lock_;
};

TEST_F(UpdaterTest, ReleaseNotNewerIsNoUpdate) {
  // Compared with the running 0.8.77: the same version, an older one, the same with a leading "v",
  // a pre-release, which comes before its release, and build data after "+", which does not count
  // in the order.
  for (const char* version : {"0.8.77", "0.8.76", "v0.8.77", "0.8.77-rc.1", "0.8.77+9"}) {
    auto manifest = release_server_.release(version, "unchecked");
    manifest.erase("platforms");  // not even looked for
    release_server_.publish(manifest);
    const auto offered = check_for_update(release_server_.setup(), "stable");
    ASSERT_TRUE(offered.ok()) << version << ": " << offered.error();
    EXPECT_EQ(offered.value(), std::nullopt) << version;
  }
}

TEST_F(UpdaterTest, NewerReleaseIsOfferedWithNotesAndDateFromItsChannel) {
  const auto package = release_server_.make_package();
  release_server_.publish(
      release_server_.release("0.9.0", release_server_.signature(package, "0.9.0")));
  // The beta release lies in its own folder beside the stable one. If the channel were ignored,
  // both offers below would show the same version.
  release_server_.publish(
      release_server_.release("1.0.0-beta.1", release_server_.signature(package, "1.0.0-beta.1")),
      "beta/latest.json");
  const auto stable = offer("stable");
  EXPECT_EQ(stable.version, "0.9.0");
  EXPECT_EQ(stable.notes, "What is new in 0.9.0");
  EXPECT_EQ(stable.date, 1797224400);
  EXPECT_EQ(offer("beta").version, "1.0.0-beta.1");
  // An unknown channel name falls back to the stable manifest.
  EXPECT_EQ(offer("no such channel").version, "0.9.0");
}

TEST_F(UpdaterTest, CheckFailuresBecomeTheUsersMessages) {
  const std::string signature_message =
      "the update's signature does not match this app's key: not installed";
  const auto package = release_server_.make_package();
  const TestSigningKey stranger;
  auto tampered = TestSigningKey::base64_decode(release_server_.signature(package, "0.9.0"));
  // Swaps the version for another of the same 13 characters and leaves the signature over the
  // comment as it was, so it no longer fits.
  tampered.replace(tampered.find("version:0.9.0"), 13, "version:0.9.1");
  struct Case {
    const char* what;
    std::optional<nlohmann::json> manifest;
    std::string message;
  };
  // The check alone finds all of these. "Old package offered as new" has a genuine signature by
  // the right key, but its signed comment says 0.8.70 while the manifest says 0.9.0. Without that
  // comparison, an old package could be passed off as a new release.
  const Case cases[] = {
      {"no manifest", std::nullopt, "no update information on updates.ferroquill.dev yet"},
      {"no package for this system",
       nlohmann::json{{"version", "0.9.0"}, {"platforms", nlohmann::json::object()}},
       "no update for this system in the latest release yet"},
      {"another key",
       release_server_.release("0.9.0", stranger.sign_file(package, "version:0.9.0")),
       signature_message},
      {"changed trusted comment",
       release_server_.release("0.9.0", TestSigningKey::base64(tampered)), signature_message},
      {"old package offered as new",
       release_server_.release("0.9.0", release_server_.signature(package, "0.8.70")),
       signature_message},
      {"unsigned", release_server_.release("0.9.0", ""), signature_message},
      {"not a manifest", nlohmann::json::array(),
       "update check failed: the release manifest is not an object"},
  };
  for (const Case& entry : cases) {
    // Takes away the manifest of the case before, so that "no manifest" really finds none.
    // Removing a file that is not there is no error.
    fs::remove(release_server_.server.files() / "desktop" / "latest.json");
    if (entry.manifest) release_server_.publish(*entry.manifest);
    EXPECT_EQ(check_message(), entry.message) << entry.what;
  }
}

TEST_F(UpdaterTest, InstallsBesideTheRunningVersionAndSwitchesCurrent) {
  publish_release();
  // Measured before the install, to compare with the last progress report.
  const auto size = fs::file_size(release_server_.server.files() / "package.tar.gz");
  std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> progress;
  auto installed = updater().download_and_install(
      offer(), install_lock_,
      [&](std::uint64_t received, auto total) { progress.emplace_back(received, total); });
  ASSERT_TRUE(installed.ok()) << installed.error();

  const fs::path root = release_server_.root();
  // The path runs through the `current` link and not the version folder, so a restart starts the
  // version the link then points to.
  EXPECT_EQ(installed.value().program, root / "current" / "ferroquill-desktop");
  // The link's target is relative, so it is just the folder name beside it.
  EXPECT_EQ(fs::read_symlink(root / "current"), "0.9.0");
  EXPECT_EQ(fq::testing::read_file(installed.value().program), "#!/bin/sh\necho new\n");
  EXPECT_EQ(fq::testing::read_file(root / "0.9.0" / "data.txt"), "data of package.tar.gz");
  // Neither the downloaded package nor a half-unpacked folder stays behind. The old version does,
  // because the program is still running from it.
  EXPECT_EQ(root_entries(root), (std::set<std::string>{"0.8.77", "0.9.0", "current"}));
  EXPECT_TRUE(fs::exists(release_server_.running_program()));
  ASSERT_FALSE(progress.empty());
  // The last report must have the received bytes equal to the total, and both equal to the file's
  // size.
  EXPECT_EQ(progress.back(), std::pair(std::uint64_t(size), std::optional<std::uint64_t>(size)));
}

TEST_F(UpdaterTest, PackageWithoutLengthReportsNoTotal) {
  const auto package = release_server_.make_package();
  // The address under chunked-files delivers the same package without telling its length in
  // advance.
  release_server_.publish(
      release_server_.release("0.9.0", release_server_.signature(package, "0.9.0"),
                              "https://updates.ferroquill.dev/chunked-files/package.tar.gz"));
  std::set<std::optional<std::uint64_t>> totals;
  const auto installed = updater().download_and_install(
      offer(), install_lock_, [&](auto, auto total) { totals.insert(total); });
  ASSERT_TRUE(installed.ok()) << installed.error();
  // The set keeps each distinct total once. Being equal to one empty value, it shows that progress
  // was reported at least once and that no report gave a total.
  EXPECT_EQ(totals, std::set<std::optional<std::uint64_t>>{std::nullopt});
}

TEST_F(UpdaterTest, FailedInstallLeavesTheInstallRootAsItWas) {
  struct Case {
    const char* what;
    // Runs after a good release is published and may change the package or publish a new manifest
    // over it. The offer must still succeed afterwards, so that the failure falls into the
    // install.
    std::function<void(const fs::path& package)> spoil;
    std::string message;
  };
  // The first case adds a byte after signing. The second shows that the download host is judged at
  // the install, as the offer still goes through. The third is signed correctly, so only the look
  // for the program inside the package can refuse it.
  const Case cases[] = {
      {"tampered package",
       [](const fs::path& package) { std::ofstream(package, std::ios::app) << "x"; },
       "the update's signature does not match this app's key: not installed"},
      {"package of another host",
       [this](const fs::path& package) {
         release_server_.publish(
             release_server_.release("0.9.0", release_server_.signature(package, "0.9.0"),
                                     "https://github.com/files/package.tar.gz"));
       },
       "update check failed: not an allowed download host: github.com"},
      {"package without the program",
       [this](const fs::path&) {
         const auto package = release_server_.make_package("package.tar.gz", "", false);
         release_server_.publish(
             release_server_.release("0.9.0", release_server_.signature(package, "0.9.0")));
       },
       "update check failed: the update package holds no ferroquill-desktop"},
      {"package missing", [](const fs::path& package) { fs::remove(package); },
       "no update information on updates.ferroquill.dev yet"},
  };
  for (const Case& entry : cases) {
    // Writes package and manifest anew, which undoes what the case before has spoiled.
    publish_release();
    entry.spoil(release_server_.server.files() / "package.tar.gz");
    // A failed install must also give the lock back, or the next case would fail with "another
    // update is being installed" instead of its own message.
    const auto installed = updater().download_and_install(offer(), install_lock_, {});
    ASSERT_FALSE(installed.ok()) << entry.what;
    EXPECT_EQ(update_error_text(installed.error()), entry.message) << entry.what;
    // Even the `current` link is missing, so it is not made before the install has succeeded.
    EXPECT_EQ(root_entries(release_server_.root()), std::set<std::string>{"0.8.77"}) << entry.what;
  }
}

TEST_F(UpdaterTest, ProgramOutsideItsInstallRootCannotUpdateItself) {
  publish_release();
  const fq::testing::TempDir build;
  UpdateServer::write_program(build / "ferroquill-desktop", "#!/bin/sh\n");
  auto setup = release_server_.setup();
  // Only the running program's place differs. The updater can still be built and the offer comes
  // from the normal setup, so it is the install that refuses.
  setup.running_program = build / "ferroquill-desktop";
  const auto outside = updater_for_channel(setup, "stable");
  ASSERT_TRUE(outside.ok());
  const auto installed = outside.value().download_and_install(offer(), install_lock_, {});
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(),
            "ferroquill was not started from its install folder, so it cannot update itself: "
            "install a release to update it");
  EXPECT_EQ(root_entries(release_server_.root()), std::set<std::string>{"0.8.77"});
}

TEST_F(UpdaterTest, OneInstallAtATimeUntilTheRestart) {
  publish_release();
  // `first` must stay alive: its `hold` keeps install_lock_ taken, which lets the lock last beyond
  // the call until the program restarts.
  auto first = updater().download_and_install(offer(), install_lock_, {});
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(updater().download_and_install(offer(), install_lock_, {}).error(),
            "another update is being installed");
  first.value().hold.unlock();
  // With the lock free again, the same version installs a second time, although its folder is
  // already there from the first install.
  EXPECT_TRUE(updater().download_and_install(offer(), install_lock_, {}).ok());
}

TEST(InstallRefusal, OnlyAProgramInAVersionFolderOfTheRootMayUpdate) {
  const fq::testing::TempDir dir;
  const fs::path root = dir / "program";
  // The program file is really written in each of these places, so a refusal comes from where it
  // lies and not from a missing file.
  for (const char* file :
       {"program/0.8.77/ferroquill-desktop", "program/0.9.0.partial/ferroquill-desktop",
        "program/ferroquill-desktop", "program/0.8.77/bin/ferroquill-desktop",
        "program/0.8.77/ferroquill", "build/ferroquill-desktop"}) {
    UpdateServer::write_program(dir / file, "#!/bin/sh\n");
  }
  // The target is relative to the link's own folder, like the link an install makes.
  fs::create_directory_symlink("0.8.77", root / "current");
  fs::create_directory_symlink(root, dir / "root-link");
  struct Case {
    std::optional<fs::path> root;
    std::optional<fs::path> running;
    bool allowed;
  };
  // Links are followed on both sides before comparing, so the program may be named through
  // `current` and the root through root-link. What counts is a program of the right name directly
  // in a version folder of the root: "0.9.0.partial" is no version, and "bin" lies one level too
  // deep. An unknown or missing root, or an unknown program, is refused.
  const Case cases[] = {
      {root, root / "0.8.77/ferroquill-desktop", true},
      {root, root / "current/ferroquill-desktop", true},
      {dir / "root-link", root / "0.8.77/ferroquill-desktop", true},
      {root, root / "0.9.0.partial/ferroquill-desktop", false},
      {root, root / "ferroquill-desktop", false},
      {root, root / "0.8.77/bin/ferroquill-desktop", false},
      {root, root / "0.8.77/ferroquill", false},
      {root, dir / "build/ferroquill-desktop", false},
      {root, std::nullopt, false},
      {std::nullopt, root / "0.8.77/ferroquill-desktop", false},
      {dir / "missing", root / "0.8.77/ferroquill-desktop", false},
  };
  for (const Case& entry : cases) {
    // install_refusal answers a text when it refuses and nothing when the update may go on, hence
    // the negation.
    EXPECT_EQ(!install_refusal(entry.root, entry.running), entry.allowed)
        << entry.running.value_or("(none)");
  }
}

}  // namespace
}  // namespace fq::update
