#include "app/start_log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fq::app {
namespace {

TEST(StartLog, LineQuotesEveryArgument) {
  EXPECT_EQ(start_log_line(1700000000, {}, "/home/al", 42),
            "1700000000 start " FQ_VERSION " args=[] cwd=/home/al pid=42\n");
  EXPECT_EQ(start_log_line(5, {"--hidden", "say \"hi\"\\", "a\nb\tc"}, "", 7),
            "5 start " FQ_VERSION
            " args=[\"--hidden\", \"say \\\"hi\\\"\\\\\", \"a\\nb\\tc\"] cwd= pid=7\n");
}

class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~Environment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StartLog, FolderFollowsTheFirstVariableThatIsSet) {
  {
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

}  // namespace
}  // namespace fq::app
