/*
 * Checks the text rules and the tree building behind the tray menu without any window or shell.
 * Labels are cleaned and cut, app keys are turned into item ids, and the summary becomes a tree of
 * items, separators and sub-menus. Sub-menu keys are then made into slugs and numbered within
 * their level. Trees are compared either as the JSON text from write_menu_nodes or with
 * menu_nodes_equal.
 */
#include "tray/tray_menu.hpp"

#include <gtest/gtest.h>

#include "tray/menu_text.hpp"

namespace fq::tray {
namespace {

TEST(CutLabel, CleansJoinsAndCutsByCharacters) {
  // The limit counts the ellipsis: six letters cut to 5 leave four and the ellipsis, while five
  // letters stay whole. The literals are split after escapes such as \x01 because a hex escape
  // takes in every hex digit that follows, and the b would become part of it.
  const struct {
    std::string text;
    std::size_t n;
    std::string expected;
  } cases[] = {
      {"  Weekly\treport\n", 90, "Weekly report"},
      {" \n \r\n ", 120, ""},
      {"a\x01"
       "b\x7F"
       "c\xC2\x85"
       "d",
       90, "a b c d"},  // C0, DEL, C1 become spaces
      {"a\xE2\x80\x83\xE3\x80\x80"
       "b",
       90, "a b"},  // Unicode spaces join too
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "abcd\u2026"},
      {"\u00DC\u00DC\u00DC\u00DC\u00DC\u00DC", 3, "\u00DC\u00DC\u2026"},  // characters, not bytes
      {std::string(45, 'n'), 40, std::string(39, 'n') + "\u2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(cut_label(c.text, c.n), c.expected) << c.text;
}

TEST(StripControlChars, DropsThemAndKeepsCountingTheRest) {
  std::string title;
  for (int i = 0; i < 70; ++i) title += (i % 7 == 0) ? "\n" : "x";
  title += std::string(30, 'y');
  // The title has 10 newlines, 60 x and 30 y. Dropping the newlines first leaves 90 characters, of
  // which 80 are kept; had the newlines counted towards the limit, only 70 would remain.
  const std::string kept = strip_control_chars(title, 80);
  EXPECT_EQ(kept.size(), 80u);
  EXPECT_EQ(kept.find('\n'), std::string::npos);
  // Control characters vanish here without a space in their place, unlike in cut_label.
  EXPECT_EQ(strip_control_chars("a\tb\xC2\x9F"
                                "c",
                                240),
            "abc");
}

// The comparison is by text, so the order of the nodes and of their members is fixed here. Later
// tests rely on the positions: the Apps sub-menu is node 3 and the mute item node 5.
TEST(TrayMenu, AnEmptySummaryGivesTheDefaultTree) {
  EXPECT_EQ(
      write_menu_nodes(normalized_tray_menu({})),
      R"([{"kind":"item","id":"tray-open","label":"Open ferroquill","enabled":true},)"
      R"({"kind":"item","id":"tray-read","label":"Read the stores now","enabled":true},)"
      R"({"kind":"sep"},)"
      R"({"kind":"sub","key":"apps","label":"Apps","items":[)"
      R"({"kind":"item","id":"tray-none","label":"No apps yet","enabled":false}]},)"
      R"({"kind":"sep"},)"
      R"({"kind":"item","id":"tray-mute","label":"Mute notifications for 1 hour","enabled":true},)"
      R"({"kind":"item","id":"tray-update","label":"Check for updates","enabled":true},)"
      R"({"kind":"item","id":"tray-settings","label":"Settings","enabled":true},)"
      R"({"kind":"sep"},)"
      R"({"kind":"item","id":"tray-quit","label":"Quit ferroquill","enabled":true}])");
}

TEST(TrayMenu, MutedOffersToUnmuteUnderTheSameId) {
  TraySummary summary;
  summary.muted = true;
  const MenuNode mute = build_tray_menu(summary)[5];
  // The id can stay the same because its action is a toggle; only the label tells the two states
  // apart.
  EXPECT_EQ(mute.id, "tray-mute");
  EXPECT_EQ(mute.label, "Unmute notifications");
}

std::vector<TrayApp> apps_named(int count) {
  std::vector<TrayApp> apps;
  for (int i = 0; i < count; ++i) apps.push_back({"key" + std::to_string(i), "App", "Live"});
  return apps;
}

TEST(TrayMenu, AppItemsSkipUnusableKeysAndStopAtThirty) {
  EXPECT_EQ(tray_app_items(apps_named(35)).size(), 30u);

  // One key of 31 is unusable and 30 items still come out, key1 to key30, so skipped apps do not
  // count towards the limit.
  auto first_unusable = apps_named(31);
  first_unusable[0].key = "";
  const MenuTree items = tray_app_items(first_unusable);
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(items.front().id, "tray-app:key1");
  EXPECT_EQ(items.back().id, "tray-app:key30");

  auto unusable = apps_named(3);
  // An empty key or one with a control character is unusable; \xC2\x80 is U+0080 in UTF-8, the
  // first of the C1 range.
  unusable[0].key = "";
  unusable[1].key = "a\nb";
  unusable[2].key = "c\xC2\x80";
  TraySummary summary;
  summary.apps = unusable;
  // Every app skipped: the sub-menu stays empty, without the "no apps" placeholder.
  EXPECT_TRUE(build_tray_menu(summary)[3].items.empty());
}

TEST(TrayMenu, AppItemLabelsAndIds) {
  const std::string long_key = std::string(199, 'k') + "\u00E9" + "tail";
  const MenuTree items = tray_app_items({
      {"ios:acme:com.example.game", std::string(45, 'N'), "  Live \n on both "},
      {"k2", "Solo", ""},
      {long_key, "Long", "x"},
      {" padded  key ", "Kept", "x"},
  });
  ASSERT_EQ(items.size(), 4u);
  // Name and status are cleaned and cut apart and then joined by the dot. Without a status the dot
  // is left out too, as the label "Solo" shows.
  EXPECT_EQ(items[0].label, std::string(39, 'N') + "\u2026  \u00B7  Live on both");
  EXPECT_EQ(items[0].id, "tray-app:ios:acme:com.example.game");
  EXPECT_TRUE(items[0].enabled);
  EXPECT_EQ(items[1].label, "Solo");
  EXPECT_EQ(items[2].id, "tray-app:" + std::string(199, 'k') + "\u00E9");
  // The key is the app's identity: cut, never cleaned.
  EXPECT_EQ(items[3].id, "tray-app: padded  key ");
}

TEST(SlugMenuKey, KeepsLettersAndDigitsOfEveryScript) {
  // Letters are lowered in every script, other runs become one hyphen, and hyphens at the ends go.
  // A colon, an opening bracket or a middle dot ends the text: "My Games: 2024" gives "my-games",
  // and "(beta)" leaves nothing and falls back to "sub".
  const std::pair<std::string, std::string> cases[] = {
      {"Apps", "apps"},    {"My Games: 2024", "my-games"},
      {"(beta)", "sub"},   {"a__b", "a-b"},
      {"--x--", "x"},      {"\u00DCber Spiele", "\u00FCber-spiele"},
      {"A \u00B7 B", "a"}, {"", "sub"},
      {"!!", "sub"},       {"R\u00E9sum\u00E9 - 2", "r\u00E9sum\u00E9-2"},
  };
  for (const auto& [text, slug] : cases) EXPECT_EQ(slug_menu_key(text), slug) << text;
}

TEST(MenuKeys, RepeatsAreNumberedByTheKeyTheyCameIn) {
  // Each incoming key has its own count. The second and third "a" become "a-2" and "a-3"; the
  // incoming "a-2" is the first of its own key and stays as it is. Separators are passed over.
  const MenuTree level =
      dedupe_menu_keys({MenuNode::sub("a", "A", {}), MenuNode::sep(), MenuNode::sub("a", "A", {}),
                        MenuNode::sub("a-2", "A2", {}), MenuNode::sub("a", "A", {})});
  std::vector<std::string> keys;
  for (const MenuNode& node : level) {
    if (node.kind == MenuNode::Kind::sub) keys.push_back(node.key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "a-2", "a-2", "a-3"}));
}

TEST(MenuKeys, NormalisingKeysEveryLevelFromKeyOrLabel) {
  // An empty key is made from the label, and a given key becomes a slug as well: "X" turns into
  // "x" and so clashes with its neighbour, which is why numbering has to follow the slugs. Labels
  // and plain items stay unchanged.
  const MenuTree tree = normalize_menu_keys(
      {MenuNode::sub("", "My Games: 2024",
                     {MenuNode::sub("X", "one", {}), MenuNode::sub("x", "two", {})}),
       MenuNode::item("id", "Item", true)});
  EXPECT_EQ(tree[0].key, "my-games");
  EXPECT_EQ(tree[0].label, "My Games: 2024");
  EXPECT_EQ(tree[0].items[0].key, "x");
  EXPECT_EQ(tree[0].items[1].key, "x-2");
  EXPECT_TRUE(menu_nodes_equal(tree[1], MenuNode::item("id", "Item", true)));
}

TEST(MenuNodesEqual, ComparesWhatEachKindShows) {
  const MenuNode sub = MenuNode::sub("k", "L", {MenuNode::item("i", "I", true)});
  // Items differ by id, label or enabled state, sub-menus by key, label or anything in their
  // children. The last row changes the key alone, which is enough to make two sub-menus unequal.
  const struct {
    MenuNode a, b;
    bool equal;
  } cases[] = {
      {MenuNode::sep(), MenuNode::sep(), true},
      {MenuNode::item("i", "I", true), MenuNode::item("i", "I", false), false},
      {MenuNode::item("i", "I", true), MenuNode::item("i", "J", true), false},
      {MenuNode::item("i", "I", true), MenuNode::sep(), false},
      {sub, sub, true},
      {sub, MenuNode::sub("k", "L", {MenuNode::item("i", "I", false)}), false},
      {sub, MenuNode::sub("k", "L", {}), false},
      {sub, MenuNode::sub("k2", "L", sub.items), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menu_nodes_equal(c.a, c.b), c.equal)
        << write_menu_nodes({c.a}) << " " << write_menu_nodes({c.b});
  }
}

}  // namespace
}  // namespace fq::tray
