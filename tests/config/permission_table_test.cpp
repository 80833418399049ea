/*
 * Checks which window may call which command, by looking up a command name and a window label in
 * the grant table. The table is held against the program's command list and an exported JSON file,
 * so the three have to change together. Command names must match exactly, while windows are given
 * as patterns in which a star covers any run of characters. Names starting with `plugin:` are
 * operations of the shell and are limited to a short list.
 */
#include "config/permission_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "commands/program_commands.hpp"
#include "support/temp_dir.hpp"

namespace fq::config {
namespace {

// The complete list of shell operations the table may grant. Another `plugin:` grant fails the
// tests until it is added here.
constexpr std::string_view kShellCommands[] = {"plugin:event|listen", "plugin:event|unlisten",
                                               "plugin:window|start_dragging"};

TEST(PermissionTable, GrantsEachCommandToItsWindowAlone) {
  // The count includes the shell operations, so adding or removing a grant means changing this
  // number too.
  EXPECT_EQ(command_grants().size(), 67u);
  for (const auto& command : commands::program_commands().commands()) {
    for (const std::string_view label : {"main", "card", "menu-1", "menu-12"}) {
      // Equality works both ways: a command must be granted where its window pattern matches the
      // label and refused everywhere else. `menu-12` shows that a panel number may have several
      // digits.
      EXPECT_EQ(is_command_granted(command.name, label), label_matches(command.window, label))
          << command.name << " from " << label;
    }
  }
}

TEST(PermissionTable, EveryWindowListensButOnlyPanelsDrag) {
  for (const std::string_view label : {"main", "card", "menu-1"}) {
    EXPECT_TRUE(is_command_granted("plugin:event|listen", label)) << label;
    EXPECT_TRUE(is_command_granted("plugin:event|unlisten", label)) << label;
  }
  EXPECT_TRUE(is_command_granted("plugin:window|start_dragging", "menu-3"));
  EXPECT_FALSE(is_command_granted("plugin:window|start_dragging", "main"));
  EXPECT_FALSE(is_command_granted("plugin:window|start_dragging", "card"));
}

TEST(PermissionTable, RefusesOddNamesAndLabels) {
  // The refused cases stay close to granted ones: another letter case, a trailing space, one more
  // character, or a real command called from the wrong window.
  const struct {
    std::string_view command;
    std::string_view label;
    bool granted;
  } cases[] = {
      {"app_info", "main", true},
      {"App_info", "main", false},
      {"app_info ", "main", false},
      {"app_infos", "main", false},
      {"app_info", "main2", false},
      {"app_info", "Main", false},
      {"app_info", "", false},
      {"sidecar_call", "card", false},
      {"job_cancel", "menu-1", false},
      {"menu_select", "main", false},
      {"card_get", "card2", false},
      // The table only sees the pattern; the panels' own check refuses labels that are no panel.
      {"menu_state", "menu-x", true},
      {"menu_state", "menu-", true},
      {"menu_state", "menu", false},
      {"menu_state", "xmenu-1", false},
      {"plugin:notification|is_permission_granted", "main", false},
      {"plugin:event|emit", "main", false},
      {"", "main", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_command_granted(c.command, c.label), c.granted) << c.command << " / " << c.label;
  }
}

TEST(PermissionTable, HoldsTheShellOperationsAndIsSortedByName) {
  std::set<std::string_view> granted;
  for (const auto& grant : command_grants()) granted.insert(grant.command);
  for (const std::string_view shell : kShellCommands) EXPECT_TRUE(granted.contains(shell)) << shell;
  // Shell operations beyond these would reach the shell unchecked by any command table.
  const std::set<std::string_view> shell(std::begin(kShellCommands), std::end(kShellCommands));
  // The loop before this one shows that the listed operations are granted; this one shows that no
  // other `plugin:` name is.
  for (const std::string_view name : granted) {
    if (name.starts_with("plugin:")) {
      EXPECT_TRUE(shell.contains(name)) << name;
    }
  }
  // Lookups search the table by name.
  EXPECT_TRUE(std::is_sorted(command_grants().begin(), command_grants().end(),
                             [](const auto& a, const auto& b) { return a.command < b.command; }));
}

TEST(PermissionTable, ExportedJsonMatchesTheCompiledTable) {
  const auto exported = nlohmann::json::parse(testing::read_file(FQ_PERMISSIONS_JSON));
  ASSERT_TRUE(exported.is_object());
  // The lookups below go from the table to the file only, so the sizes are compared first to
  // notice a name that just the file has.
  EXPECT_EQ(exported.size(), command_grants().size());
  for (const auto& grant : command_grants()) {
    const std::string name(grant.command);
    ASSERT_TRUE(exported.contains(name)) << name;
    std::vector<std::string> windows(grant.windows.begin(), grant.windows.end());
    // Compared as lists, so a different order of the windows counts as a difference too.
    EXPECT_EQ(exported[name].get<std::vector<std::string>>(), windows) << name;
  }
}

TEST(LabelGlob, StarMatchesAnyRun) {
  EXPECT_TRUE(label_matches("menu-*", "menu-1"));
  EXPECT_TRUE(label_matches("menu-*", "menu-"));
  EXPECT_FALSE(label_matches("menu-*", "menu"));
  EXPECT_TRUE(label_matches("*", ""));
  EXPECT_TRUE(label_matches("a*c", "abbc"));
  // What follows the star has to reach the end of the label: in `abcd` the `c` is followed by a
  // `d`, so `a*c` does not match.
  EXPECT_FALSE(label_matches("a*c", "abcd"));
  EXPECT_TRUE(label_matches("main", "main"));
  EXPECT_FALSE(label_matches("main", "main2"));
}

}  // namespace
}  // namespace fq::config
