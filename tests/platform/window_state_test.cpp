/*
 * Saves window states to a JSON file and loads them back, then feeds the loader damaged text.
 * Loading reports no error: a missing file, broken JSON or an unusable entry gives an empty map.
 */
#include "platform/window_state.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace fq::platform {
namespace {

TEST(WindowState, RoundTripsTrackedWindowsOnly) {
  fq::testing::TempDir dir;
  // The negative x stands for a monitor left of the main one and must survive. "menu-3" is passed
  // in but must not come back, which leaves two of the three.
  const WindowStates states = {
      {"main", {-1920, 40, 1200, 780, true, true, false}},
      {"card", {10, 20, 360, 480, false, false, false}},
      {"menu-3", {1, 2, 3, 4, false, false, false}},
  };
  ASSERT_FALSE(save_window_states(dir / ".window-state.json", states));
  const WindowStates loaded = load_window_states(dir / ".window-state.json");
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.at("main"), states.at("main"));
  EXPECT_EQ(loaded.at("card"), states.at("card"));
}

TEST(WindowState, DamagedFilesAndEntriesReadAsNothing) {
  fq::testing::TempDir dir;
  const auto file = dir / ".window-state.json";
  // The last two entries have all their fields and fail on one value each: a fractional x of 1.5
  // and a width of -1. An entry is dropped whole, not mended.
  for (const char* text : {"", "[1]", "{\"main\": 3}", "{\"main\": {\"x\": 1}}",
                           "{\"main\": {\"x\":1.5,\"y\":0,\"width\":1,\"height\":1,"
                           "\"maximized\":false,\"decorations\":true,\"fullscreen\":false}}",
                           "{\"main\": {\"x\":1,\"y\":0,\"width\":-1,\"height\":1,"
                           "\"maximized\":false,\"decorations\":true,\"fullscreen\":false}}"}) {
    fq::testing::write_file(file, text);
    EXPECT_TRUE(load_window_states(file).empty()) << text;
  }
  EXPECT_TRUE(load_window_states(dir / "missing.json").empty());
}

}  // namespace
}  // namespace fq::platform
