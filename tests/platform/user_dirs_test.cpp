/*
 * Checks how the download and home folders are found and what the system information reports.
 * downloads_folder takes the home and config folders as parameters, so its cases run on a scratch
 * tree, while home_folder reads the HOME variable of the process itself.
 */
#include "platform/user_dirs.hpp"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "platform/system_info.hpp"
#include "support/temp_dir.hpp"

namespace fq::platform {
namespace {

namespace fs = std::filesystem;

TEST(DownloadsFolder, FollowsTheUserDirsFileElseHomeDownloads) {
  testing::TempDir root;
  const fs::path home = root / "home";
  const fs::path config = root / "config";
  fs::create_directories(home / "Downloads");
  fs::create_directories(home / "Téléchargements");
  // The folder name really contains quotes, so the escaped case below matches only if the
  // backslashes are removed.
  fs::create_directories(root / "elsewhere \"x\"");
  fs::create_directories(config);

  // Of two valid lines the later wins. A missing file, a missing key or a value of unknown form
  // falls back to home's Downloads, but a well-formed value naming a missing folder gives none
  // rather than that fallback. "$HOMEWORK/x" is ignored because $HOME must end there or be
  // followed by a slash.
  const struct {
    std::optional<std::string> file;  // none: no user-dirs.dirs
    std::optional<fs::path> folder;
  } cases[] = {
      {std::nullopt, home / "Downloads"},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n", home / "Téléchargements"},
      {"# comment\n  XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9"
       "l\xC3\xA9"
       "chargements\"\n",
       home / "Téléchargements"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", home / "Downloads"},
      {"XDG_DOWNLOAD_DIR=\"$HOME\"\n", home},
      // Absolute paths count; backslash escapes a quote.
      {"XDG_DOWNLOAD_DIR=\"" + (root / "elsewhere \\\"x\\\"").string() + "\"\n",
       root / "elsewhere \"x\""},
      // A configured folder that does not exist is no folder to start in.
      {"XDG_DOWNLOAD_DIR=\"$HOME/Gone\"\n", std::nullopt},
      // Values of any other form are ignored.
      {"XDG_DOWNLOAD_DIR=relative/path\n", home / "Downloads"},
      {"XDG_DOWNLOAD_DIR=\"$HOMEWORK/x\"\n", home / "Downloads"},
  };
  for (const auto& c : cases) {
    // Removed first so that the case without a file does not read the previous case's text.
    fs::remove(config / "user-dirs.dirs");
    if (c.file) testing::write_file(config / "user-dirs.dirs", *c.file);
    EXPECT_EQ(downloads_folder(home, config), c.folder) << c.file.value_or("(none)");
  }
  fs::remove_all(home / "Downloads");
  fs::remove(config / "user-dirs.dirs");
  // The fallback needs an existing folder as well: with Downloads gone and nothing configured,
  // there is no answer.
  EXPECT_EQ(downloads_folder(home, config), std::nullopt);
  EXPECT_EQ(downloads_folder(std::nullopt, std::nullopt), std::nullopt);
}

TEST(HomeFolder, PrefersAnAbsoluteHomeVariable) {
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(home_folder(), fs::path("/home/someone"));
  // A relative or empty value says nothing: the account database answers.
  for (const char* value : {"", "relative"}) {
    ::setenv("HOME", value, 1);
    // The account's real home differs between machines, so only its presence and its being
    // absolute are checked.
    const auto home = home_folder();
    ASSERT_TRUE(home.has_value()) << value;
    EXPECT_TRUE(home->is_absolute()) << value;
  }
}

TEST(SystemInfo, NamesTheRealMachine) {
  utsname names{};
  ASSERT_EQ(::uname(&names), 0);
  // The expected value comes from uname at run time, which lets the test pass on any architecture.
  EXPECT_EQ(machine_architecture(), names.machine);
  EXPECT_EQ(kOsName, "linux");
}

}  // namespace
}  // namespace fq::platform
