/*
 * Checks the Linux autostart code through real files in a temporary folder: reading whether an
 * entry is turned off, writing an entry, and quoting its Exec value. The entry written by
 * enable_autostart is read back as text and through autostart_turned_off, so writer and reader
 * must agree.
 */
#include "platform/linux/autostart.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace fq::platform::linux_desktop {
namespace {

using fq::testing::write_file;

TEST(Autostart, RecognisesAnEntryTheUserTurnedOff) {
  fq::testing::TempDir dir;
  // Hidden=true counts only under [Desktop Entry], not in an action's group, and blanks around the
  // equals sign are accepted.
  const struct {
    const char* text;
    bool off;
  } cases[] = {
      {"[Desktop Entry]\nExec=x\nHidden=true\n", true},
      {"[Desktop Entry]\nX-GNOME-Autostart-enabled = false\n", true},
      {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", false},
      {"[Desktop Entry]\nHidden=false\n", false},
      {"[Desktop Action x]\nHidden=true\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    write_file(dir / "entry.desktop", c.text);
    EXPECT_EQ(autostart_turned_off(dir / "entry.desktop"), c.off) << c.text;
  }
  EXPECT_FALSE(autostart_turned_off(dir / "missing.desktop"));
}

TEST(Autostart, WritesAHiddenStartEntry) {
  fq::testing::TempDir dir;
  const auto entry = dir / "autostart" / "dev.ferroquill.desktop.desktop";
  ASSERT_FALSE(enable_autostart(entry, "/opt/fq/ferroquill-desktop"));
  const std::string text = fq::testing::read_file(entry);
  EXPECT_NE(text.find("Exec=\"/opt/fq/ferroquill-desktop\" --hidden\n"), std::string::npos);
  EXPECT_FALSE(autostart_turned_off(entry));
}

TEST(Autostart, QuotesProgramPathsWithReservedCharacters) {
  EXPECT_EQ(desktop_exec_value("/a b/$x\"y", "%u"), "\"/a b/\\\\$x\\\\\"y\" %u");
  // Escaping happens twice: quoting turns one backslash into two, and the desktop file's string
  // escaping turns those into four.
  EXPECT_EQ(desktop_exec_value("/a\\b", ""), "\"/a\\\\\\\\b\"");
}

}  // namespace
}  // namespace fq::platform::linux_desktop
