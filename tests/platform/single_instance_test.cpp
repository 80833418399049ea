/*
 * Exercises SingleInstance on scratch folders. Holding the object from acquire makes a folder
 * taken: a further acquire then returns null, and its arguments and working directory reach the
 * holder's callback. The remaining tests prepare the folder first, with wide modes, a foreign
 * owner or a symlink, and then check modes, ownership or the thrown message. Steps that need a
 * file owned by another user run only where chown succeeds.
 */
#include "platform/linux/single_instance.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "support/temp_dir.hpp"

namespace fq::platform::linux_desktop {
namespace {

TEST(SingleInstance, SecondStartHandsItsArgumentsToTheFirst) {
  fq::testing::TempDir dir;
  const auto folder = dir / "run";
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::string> received_args;
  std::string received_cwd;

  // The callback may run on another thread than the test, so it fills the shared strings under the
  // mutex and notifies; the test reads them only while holding the same mutex.
  auto first = SingleInstance::acquire(folder, {"--hidden"}, "/", [&](auto args, auto cwd) {
    const std::scoped_lock lock(mutex);
    received_args = std::move(args);
    received_cwd = std::move(cwd);
    arrived.notify_all();
  });
  ASSERT_TRUE(first);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // The query, the two-byte UTF-8 letter, the space and the quotes must all arrive byte for byte,
  // so a transfer that split or escaped arguments would show here.
  const std::vector<std::string> args = {"/usr/bin/ferroquill-desktop", "ferroquill://open?path=/x",
                                         "caf\xC3\xA9 \"quoted\""};
  EXPECT_EQ(SingleInstance::acquire(folder, args, "/work", [](auto, auto) { FAIL(); }), nullptr);

  std::unique_lock lock(mutex);
  // The predicate covers a hand-over that came before the wait began, when the notification has
  // already passed. It works because the sent argument list is not empty.
  ASSERT_TRUE(
      arrived.wait_for(lock, std::chrono::seconds(5), [&] { return !received_args.empty(); }));
  EXPECT_EQ(received_args, args);
  EXPECT_EQ(received_cwd, "/work");
}

TEST(SingleInstance, TheNextStartAfterTheFirstEndedRunsAgain) {
  fq::testing::TempDir dir;
  const auto folder = dir / "run";
  // The returned pointer is reset at once, which ends the first instance. Were the folder still
  // held, the next acquire would return null.
  SingleInstance::acquire(folder, {}, "/", [](auto, auto) {}).reset();
  EXPECT_TRUE(SingleInstance::acquire(folder, {}, "/", [](auto, auto) {}));
}

// Another user of the machine; its files can only be made where we may give files away.
constexpr uid_t kOtherUser = 65534;

TEST(SingleInstance, NarrowsItsOwnFolderLeftOpenAndDropsWhatOthersPutInIt) {
  for (const mode_t left : {0755, 0777, 0750}) {
    fq::testing::TempDir dir;
    const auto folder = dir / "open";
    std::filesystem::create_directory(folder);
    // The mode is set by chmod because the one create_directory gives depends on the umask.
    ASSERT_EQ(::chmod(folder.c_str(), left), 0);
    // A lock file of another user in our folder would let it decide who runs.
    const auto planted = folder / "instance.lock";
    fq::testing::write_file(planted, "");
    const bool given_away = ::chown(planted.c_str(), kOtherUser, kOtherUser) == 0;
    // Without the right to give files away the planted file would be our own and prove nothing, so
    // it goes, and the stat below then finds a lock file that acquire created.
    if (!given_away) std::filesystem::remove(planted);

    EXPECT_TRUE(SingleInstance::acquire(folder, {}, "/", [](auto, auto) {})) << std::oct << left;
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask 07777 also covers the setuid, setgid and sticky bits, so none of them may remain
    // either.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << std::oct << left;
    ASSERT_EQ(::stat(planted.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid()) << "the lock file was not made anew";
  }
}

TEST(SingleInstance, RefusesAFolderItCannotMakePrivateNamingIt) {
  fq::testing::TempDir dir;
  std::filesystem::create_directory(dir / "real");
  std::filesystem::create_directory_symlink(dir / "real", dir / "link");
  std::filesystem::create_directory(dir / "theirs");
  // Giving a folder away normally needs privileges; the result decides whether the second case can
  // run at all.
  const bool theirs = ::chown((dir / "theirs").c_str(), kOtherUser, kOtherUser) == 0;
  const struct {
    std::filesystem::path folder;
    std::string message;
  } cases[] = {
      {dir / "link", "single instance: " + (dir / "link").string() + " is not a folder"},
      {dir / "theirs",
       "single instance: " + (dir / "theirs").string() + " belongs to another user (uid 65534)"},
  };
  for (const auto& c : cases) {
    if (c.folder == dir / "theirs" && !theirs) continue;
    try {
      // The link leads to a folder of our own and is refused all the same: what counts is the path
      // itself, not its target.
      SingleInstance::acquire(c.folder, {}, "/", [](auto, auto) {});
      ADD_FAILURE() << c.folder << " taken";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(SingleInstance, WithoutARuntimeFolderItLivesPrivatelyInTheStateFolder) {
  fq::testing::TempDir dir;
  // Copied into strings because setenv and unsetenv may invalidate the pointer getenv returned.
  const std::string old_runtime =
      std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  const std::string old_state = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  // Only this call needs the changed environment. It is restored before the first assertion, so a
  // failure cannot leave it changed for later tests.
  const auto folder = SingleInstance::default_folder();
  old_runtime.empty() ? ::unsetenv("XDG_RUNTIME_DIR")
                      : ::setenv("XDG_RUNTIME_DIR", old_runtime.c_str(), 1);
  old_state.empty() ? ::unsetenv("XDG_STATE_HOME")
                    : ::setenv("XDG_STATE_HOME", old_state.c_str(), 1);

  EXPECT_EQ(folder, dir / "state" / "dev.ferroquill.desktop" / "run");
  ASSERT_TRUE(SingleInstance::acquire(folder, {}, "/", [](auto, auto) {}));
  // None of the three levels existed before, so acquire has to create the parents with mode 0700
  // too, not just the last folder.
  for (const auto& made : {dir / "state", dir / "state" / "dev.ferroquill.desktop", folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

}  // namespace
}  // namespace fq::platform::linux_desktop
