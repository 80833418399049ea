/*
 * Checks the text of start and refusal lines, the choice of the log folder from environment
 * variables, and the file that results from a real write. The line tests pass time, folder and
 * process id in, so their results are fixed; the folder tests go through the process environment,
 * which a scope guard changes and puts back.
 */
#include "app/start_log.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "logs/host_log.hpp"
#include "support/temp_dir.hpp"

namespace fq::app {
namespace {

TEST(StartLog, LineQuotesEveryArgument) {
  EXPECT_EQ(start_log_line(1700000000, {}, "/home/al", 42),
            "1700000000 start " FQ_VERSION " args=[] cwd=/home/al pid=42\n");
  // The third argument holds a real newline and tab, which come out as two-character escapes, so
  // the entry stays on one line.
  EXPECT_EQ(start_log_line(5, {"--hidden", "say \"hi\"\\", "a\nb\tc"}, "", 7),
            "5 start " FQ_VERSION
            " args=[\"--hidden\", \"say \\\"hi\\\"\\\\\", \"a\\nb\\tc\"] cwd= pid=7\n");
}

// A refusal names a path, which may hold any byte: it stays one line below its start's.
TEST(StartLog, RefusalIsOneLine) {
  EXPECT_EQ(start_refusal_line(9, "cannot start: /run/a\nb is not a folder", 7),
            "9 refused pid=7: cannot start: /run/a\\nb is not a folder\n");
}

// Changes one variable for a scope. The name is kept as a pointer, so it must outlive the object,
// as the literals here do.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // Null removes the variable, while "" leaves it set but empty; the folder tests need both.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~Environment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StartLog, FolderFollowsTheFirstVariableThatIsSet) {
  {
    // An empty APPDATA still counts as set: it wins over the other two and leaves a relative path.
    Environment appdata("APPDATA", ""), xdg("XDG_DATA_HOME", "/x"), home("HOME", "/h");
    EXPECT_EQ(start_log_folder(), std::filesystem::path("dev.ferroquill.desktop/logs"));
  }
  {
    Environment appdata("APPDATA", nullptr), xdg("XDG_DATA_HOME", "/x"), home("HOME", "/h");
    EXPECT_EQ(start_log_folder(), std::filesystem::path("/x/dev.ferroquill.desktop/logs"));
  }
  {
    Environment appdata("APPDATA", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", "/h");
    EXPECT_EQ(start_log_folder(),
              std::filesystem::path("/h/.local/share/dev.ferroquill.desktop/logs"));
  }
  Environment appdata("APPDATA", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
  EXPECT_EQ(start_log_folder(), std::nullopt);
}

TEST(StartLog, IsPrivateAndCutLikeTheHostLog) {
  const testing::TempDir dir;
  Environment appdata("APPDATA", dir.path().c_str());
  const auto folder = dir / "dev.ferroquill.desktop" / "logs";
  write_start_log({"first"});
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((folder / "start.log").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Only 10 bytes are left, fewer than any start line needs, so the next write has to move this
  // text to start.1.log first.
  const std::string full(logs::kMaxLogBytes - 10, 'x');
  testing::write_file(folder / "start.log", full);
  write_start_log({"next"});
  EXPECT_EQ(testing::read_file(folder / "start.1.log"), full);
  EXPECT_NE(testing::read_file(folder / "start.log").find("args=[\"next\"]"), std::string::npos);
}

}  // namespace
}  // namespace fq::app
