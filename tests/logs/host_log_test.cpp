#include "logs/host_log.hpp"

#include <gtest/gtest.h>

#include "commands/command_error.hpp"
#include "commands/program_commands.hpp"
#include "logs/page_log.hpp"
#include "support/fake_caller.hpp"
#include "support/fixed_time.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"
#include "util/panic.hpp"
#include "util/time_text.hpp"

namespace fq::logs {
namespace {

using fq::testing::read_file;

const std::filesystem::path& log_folder() {
  return fq::testing::test_log_folder();
}

using testing::fixed_clock;

TEST(HostLog, LineFormat) {
  EXPECT_EQ(format_log_line("T", "host", "info", "a\nb"), "T info  [host] a\n    b\n");
  EXPECT_EQ(format_log_line("T", "webview", "error", "x"), "T error [webview] x\n");
  EXPECT_EQ(rotated_log_name("webview.log"), "webview.1.log");
}

TEST(HostLog, WritesCleanedIndentedLines) {
  const auto& folder = log_folder();
  util::set_unix_clock(fixed_clock);
  write_log("format.log", "host", "Warning", "first\r\nsecond token=abc at /home/al/x");
  write_log("format.log", "host", "error", "boom");
  util::set_unix_clock(nullptr);
  EXPECT_EQ(read_file(folder / "format.log"),
            "2000-02-29T00:00:00Z info  [host] first\n"
            "    second token=[redacted] at ~/x\n"
            "2000-02-29T00:00:00Z error [host] boom\n");
}

TEST(HostLog, CutsLongMessagesAfterCleaning) {
  const auto& folder = log_folder();
  write_log("cut.log", "host", "info", std::string(20000, 'a'));
  write_log("cut.log", "host", "info", std::string(16384, 'b'));
  const std::string text = read_file(folder / "cut.log");
  EXPECT_NE(text.find(std::string(16384, 'a') + " [cut]\n"), std::string::npos);
  EXPECT_NE(text.find(std::string(16384, 'b') + "\n"), std::string::npos);
  EXPECT_EQ(text.find("b [cut]"), std::string::npos);
}

TEST(HostLog, RotatesBeforeTheFileWouldPassTheLimit) {
  const auto& folder = log_folder();
  fq::testing::write_file(folder / "rot.log", std::string(524200, 'o'));
  fq::testing::write_file(folder / "rot.1.log", "older");
  write_log("rot.log", "host", "info", std::string(60, 'n'));
  EXPECT_EQ(read_file(folder / "rot.1.log"), std::string(524200, 'o'));
  EXPECT_EQ(std::filesystem::file_size(folder / "rot.log"), 20u + 1 + 5 + 1 + 6 + 1 + 60 + 1);

  // A line that lands exactly on the limit is still appended.
  const std::size_t line_size = std::filesystem::file_size(folder / "rot.log");
  fq::testing::write_file(folder / "edge.log", std::string(kMaxLogBytes - line_size, 'o'));
  write_log("edge.log", "host", "info", std::string(60, 'n'));
  EXPECT_EQ(std::filesystem::file_size(folder / "edge.log"), kMaxLogBytes);
  EXPECT_FALSE(std::filesystem::exists(folder / "edge.1.log"));
}

TEST(HostLog, AFolderSetAgainTakesTheLaterLinesAndClearingDropsThem) {
  const fq::testing::TempDir first;
  const fq::testing::TempDir second;
  set_log_folder(first.path(), std::nullopt);
  write_log("moved.log", "host", "info", "one");
  set_log_folder(second.path(), "/home/al");
  write_log("moved.log", "host", "info", "two at /home/al/x");
  clear_log_folder();
  write_log("moved.log", "host", "info", "three");
  const std::string before = read_file(first.path() / "moved.log");
  const std::string after = read_file(second.path() / "moved.log");
  EXPECT_NE(before.find("] one\n"), std::string::npos) << before;
  EXPECT_EQ(before.find("two"), std::string::npos) << before;
  EXPECT_NE(after.find("] two at ~/x\n"), std::string::npos) << after;
  EXPECT_EQ(after.find("three"), std::string::npos) << after;
}

TEST(PageLog, AdmitsSixtyLinesAMinute) {
  PageLogLimiter limiter;
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(limiter.admit(7));
  EXPECT_FALSE(limiter.admit(7));
  EXPECT_TRUE(limiter.admit(8));
}

TEST(PageLog, WritesDetailOnlyWhenItSaysSomething) {
  const auto& folder = log_folder();
  PageLogLimiter limiter;
  log_webview("warn", "render failed", std::string("  \n"), limiter);
  log_webview("error", "render failed", std::string("at line 3"), limiter);
  log_webview("warn", "no-break blanks", std::string("\xC2\xA0\xE2\x80\xAF"), limiter);
  const std::string text = read_file(folder / "webview.log");
  EXPECT_NE(text.find("warn  [webview] no-break blanks\n"), std::string::npos);
  EXPECT_EQ(text.find("no-break blanks\n    "), std::string::npos);
  EXPECT_NE(text.find("warn  [webview] render failed\n2"), std::string::npos);
  EXPECT_NE(text.find("error [webview] render failed\n    at line 3\n"), std::string::npos);

  const fq::testing::FakeCaller card("card", "fqapp://localhost/card.html");
  EXPECT_THROW(commands::check_caller(*commands::program_commands().find("log_webview"), card),
               commands::CommandError);
}

// The dying child is forked from this process, so it inherits the log folder fixed here.
class CrashHook : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    log_folder();
  }
};

TEST_F(CrashHook, WritesThePanicLineAndEndsTheProcess) {
  const auto& folder = log_folder();
  EXPECT_DEATH(
      {
        install_log_panic();
        util::panic("state lost");
      },
      "panicked at .*host_log_test.cpp:[0-9]+:[0-9]+:\nstate lost");
  const std::string text = read_file(folder / "host.log");
  EXPECT_NE(text.find("error [host] panic: panicked at "), std::string::npos) << text;
  EXPECT_NE(text.find(":\n    state lost\n"), std::string::npos) << text;
}

TEST_F(CrashHook, InstalledTwiceWritesOneLine) {
  const auto& folder = log_folder();
  EXPECT_DEATH(
      {
        install_log_panic();
        install_log_panic();
        util::panic("asked twice");
      },
      "panicked at .*host_log_test.cpp:[0-9]+:[0-9]+:\nasked twice");
  const std::string text = read_file(folder / "host.log");
  const std::string line = ":\n    asked twice\n";
  const auto first = text.find(line);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("asked twice", first + line.size()), std::string::npos) << text;
}

// Crashes on its first reading, which write_log takes while it holds the log lock; the panic
// line itself then reads the clock again.
std::uint64_t crashing_clock() {
  static bool crashed = false;
  if (!std::exchange(crashed, true)) util::panic("clock broke");
  return fixed_clock();
}

TEST_F(CrashHook, CrashInsideWriteLogStillEndsWithItsLine) {
  const auto& folder = log_folder();
  // The clock is read while write_log holds the log lock.
  EXPECT_DEATH(
      {
        install_log_panic();
        util::set_unix_clock(crashing_clock);
        host_log("info", "never written");
      },
      "clock broke");
  const std::string text = read_file(folder / "host.log");
  EXPECT_NE(text.find("clock broke"), std::string::npos) << text;
  EXPECT_EQ(text.find("never written"), std::string::npos) << text;
}

}  // namespace
}  // namespace fq::logs
