#include "menu_panel/menu_panel.hpp"

#include <gtest/gtest.h>

#include "menu_panel/pins.hpp"

namespace fq::menu_panel {
namespace {

using Labels = std::vector<std::string>;

// menu-1 root; menu-2 its sub-panel, menu-3 that one's; menu-4 pinned, torn off menu-2;
// menu-5 opened from the pinned one.
PanelMap sample_tree() {
  PanelMap panels;
  add_panel_entry(panels, {}, false, std::nullopt, RectAnchor{});
  add_panel_entry(panels, {"apps"}, false, "menu-1", SubAnchor{});
  add_panel_entry(panels, {"apps", "one"}, false, "menu-2", SubAnchor{});
  add_panel_entry(panels, {"apps"}, true, std::nullopt, SubAnchor{});
  add_panel_entry(panels, {"apps", "two"}, false, "menu-4", SubAnchor{});
  return panels;
}

TEST(PanelModel, LabelsCountUpAndAreNeverReused) {
  PanelMap panels;
  EXPECT_EQ(add_panel_entry(panels, {}, false, std::nullopt, RectAnchor{}), "menu-1");
  EXPECT_EQ(add_panel_entry(panels, {}, false, std::nullopt, RectAnchor{}), "menu-2");
  remove_panels(panels, {"menu-2"});
  EXPECT_EQ(add_panel_entry(panels, {}, false, std::nullopt, RectAnchor{}), "menu-3");
  const PanelRecord added = *clone_panel_record(panels, "menu-3");
  EXPECT_FALSE(added.position);
  EXPECT_FALSE(added.shown);
  EXPECT_FALSE(added.focus_first);
}

TEST(PanelModel, DescendantsFollowUnpinnedParentsOnly) {
  const PanelMap panels = sample_tree();
  EXPECT_EQ(panel_descendants(panels, "menu-1"), (Labels{"menu-2", "menu-3"}));
  EXPECT_EQ(panel_descendants(panels, "menu-4"), (Labels{"menu-5"}));
  EXPECT_EQ(panel_descendants(panels, "menu-3"), Labels{});
  EXPECT_EQ(unpinned_panel_labels(panels), (Labels{"menu-1", "menu-2", "menu-3", "menu-5"}));
}

TEST(PanelModel, RemovingATreeTakesDescendantsFirstAndLeavesPinnedPanels) {
  PanelMap panels = sample_tree();
  EXPECT_EQ(remove_panel_tree(panels, "menu-1"), (Labels{"menu-2", "menu-3", "menu-1"}));
  EXPECT_EQ(remove_panel_tree(panels, "menu-1"), Labels{});
  Labels left;
  for (const auto& [label, record] : panels.records) left.push_back(label);
  EXPECT_EQ(left, (Labels{"menu-4", "menu-5"}));
}

TEST(PanelModel, LabelsAreOrderedByTheirBytes) {
  PanelMap panels;
  for (int i = 0; i < 10; ++i) add_panel_entry(panels, {}, false, std::nullopt, RectAnchor{});
  EXPECT_EQ(panels.records.begin()->first, "menu-1");
  EXPECT_EQ(std::next(panels.records.begin())->first, "menu-10");
  EXPECT_EQ(panels.records.rbegin()->first, "menu-9");
}

TEST(PinRecords, PositionsRoundHalvesAwayFromZeroWithinThirtyTwoBits) {
  struct Case {
    double x;
    double y;
    std::int32_t px;
    std::int32_t py;
  };
  const Case cases[] = {
      {10.5, -10.5, 11, -11},
      {10.49, -0.4, 10, 0},
      {1e12, -1e12, 2147483647, -2147483647 - 1},
      {std::nan(""), 3, 0, 3},
  };
  for (const Case& c : cases) {
    PanelRecord record;
    record.path = {"apps"};
    record.position = ScreenPoint{c.x, c.y};
    EXPECT_EQ(pin_record_of(record), (state::PinRecord{{"apps"}, c.px, c.py})) << c.x;
  }
  EXPECT_EQ(pin_record_of(PanelRecord{}), std::nullopt);
}

TEST(PinRecords, RestoreTakesTheFirstTwelveSkippingTwinsAndDeepLevels) {
  std::vector<state::PinRecord> pins;
  pins.push_back({{"apps"}, 10, 20});
  pins.push_back({{"apps"}, 30, 40});  // a twin: restored once, but counts
  pins.push_back({{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, 0});  // too deep, counts
  pins.push_back({{"1", "2", "3", "4", "5", "6", "7", "8"}, 5, 6});       // deep enough
  for (int i = 4; i < 13; ++i) pins.push_back({{"level-" + std::to_string(i)}, i, i});

  PanelMap panels;
  const Labels labels = add_restored_panels(panels, pins);
  ASSERT_EQ(labels.size(), 10u);  // 12 considered, 2 skipped; the 13th never
  const PanelRecord& first = panels.records.at(labels.front());
  EXPECT_TRUE(first.pinned);
  EXPECT_FALSE(first.parent);
  EXPECT_EQ(first.position, (ScreenPoint{10, 20}));
  EXPECT_EQ(first.anchor, PanelAnchor(ExactAnchor{{10, 20}}));
  EXPECT_EQ(panels.records.at(labels[1]).path.size(), 8u);
  EXPECT_EQ(panels.records.at(labels.back()).path, Labels{"level-11"});
}

}  // namespace
}  // namespace fq::menu_panel
