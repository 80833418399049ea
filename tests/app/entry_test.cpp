#include "app/entry.hpp"

#include <gtest/gtest.h>

namespace fq::app {
namespace {

TEST(Entry, VersionOnlyFirstSelfTestAnywhereWatcherAloneElseTheDesktop) {
  const struct {
    std::vector<std::string> args;
    EntryAction action;
  } cases[] = {
      {{"fq"}, EntryAction::desktop},
      {{"fq", "--version"}, EntryAction::print_version},
      {{"fq", "--version", "--self-test"}, EntryAction::print_version},
      {{"fq", "--hidden", "--version"}, EntryAction::desktop},
      {{"fq", "--self-test"}, EntryAction::self_test},
      {{"fq", "--hidden", "--self-test"}, EntryAction::self_test},
      {{"--self-test"}, EntryAction::desktop},  // the program path is no argument
      {{"fq", "--self-test=1", "-version"}, EntryAction::desktop},
      {{"fq", "ferroquill://open?path=/x"}, EntryAction::desktop},
      {{"fq", "--watch-process-group"}, EntryAction::watch_group},
      {{"fq", "--hidden", "--watch-process-group"}, EntryAction::desktop},
      {{"fq", "--watch-process-group", "--version"}, EntryAction::desktop},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entry_action(c.args), c.action) << ::testing::PrintToString(c.args);
  }
}

TEST(Entry, HiddenAnywhereProgramPathIncluded) {
  EXPECT_TRUE(has_hidden_flag({"fq", "ferroquill://open", "--hidden"}));
  EXPECT_TRUE(has_hidden_flag({"--hidden"}));
  EXPECT_FALSE(has_hidden_flag({"fq", "--Hidden", "--hidden=1", "-hidden"}));
}

}  // namespace
}  // namespace fq::app
