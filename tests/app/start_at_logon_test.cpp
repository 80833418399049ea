/*
 * Drives the start-at-logon switch with entry paths in a temporary folder, then checks the entry
 * file and the line added to the host log, which together are its only visible results here.
 */
#include "app/start_at_logon.hpp"

#include <gtest/gtest.h>

#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"

namespace fq::app {
namespace {

using fq::testing::read_file;

bool host_log_has(const std::string& line) {
  return read_file(fq::testing::test_log_folder() / "host.log").find(line) != std::string::npos;
}

class StartAtLogon : public ::testing::Test {
 protected:
  // Called for its effect, before any test body can make the switch write to the log.
  StartAtLogon() { fq::testing::test_log_folder(); }
  fq::testing::TempDir dir;
};

TEST_F(StartAtLogon, SwitchedOnAtEveryStart) {
  const auto entry = dir / "autostart" / "dev.ferroquill.desktop.desktop";
  switch_on_start_at_logon(entry, dir / "ferroquill-desktop");
  EXPECT_NE(read_file(entry).find("--hidden"), std::string::npos);
  EXPECT_TRUE(host_log_has("autostart at logon set (--hidden, tray)"));
}

TEST_F(StartAtLogon, AnEntryTheUserTurnedOffStaysAsItIs) {
  const auto entry = dir / "entry.desktop";
  // Exec differs from the program passed below, so a rewrite would show even if Hidden=true were
  // kept.
  const std::string off = "[Desktop Entry]\nExec=old --hidden\nHidden=true\n";
  fq::testing::write_file(entry, off);
  switch_on_start_at_logon(entry, dir / "ferroquill-desktop");
  EXPECT_EQ(read_file(entry), off);
  EXPECT_TRUE(
      host_log_has("autostart at logon left off (turned off in the desktop's startup settings)"));
}

TEST_F(StartAtLogon, FailuresAreWarningsOnly) {
  // A plain file stands where the entry's folder should be, so no entry can be created beneath it.
  fq::testing::write_file(dir / "file", "");
  switch_on_start_at_logon(dir / "file" / "entry.desktop", dir / "ferroquill-desktop");
  EXPECT_TRUE(host_log_has("warn  [host] autostart not set: "));
  switch_on_start_at_logon(std::nullopt, dir / "ferroquill-desktop");
  EXPECT_TRUE(host_log_has("autostart not set: no configuration folder"));
}

}  // namespace
}  // namespace fq::app
