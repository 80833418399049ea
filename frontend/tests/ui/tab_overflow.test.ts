import { describe, expect, it } from "vitest";
import { shown_tab_positions, tab_after_key } from "../../src/ui/tab_overflow";

describe("tabs that fit beside the More button", () => {
  it.each<[string, (number | undefined)[], number, number, number[]]>([
    ["all show while a width is unknown", [80, undefined, 80], 0, 100, [0, 1, 2]],
    ["all show when they fit exactly with their gaps", [100, 100, 100], 0, 308, [0, 1, 2]],
    // total 536 > 500; budget 500 - 150 - 4 = 346: the selected 200, then 84 for the first tab, 84 more would pass it
    ["the selected last and widest tab stays, earlier tabs go", [80, 80, 80, 80, 200], 4, 500, [0, 4]],
    ["the selected tab stays even when nothing else fits", [80, 80, 80, 80, 200], 4, 300, [4]],
    ["the walk stops at the first tab that does not fit, though later ones would", [60, 200, 20, 20], 0, 300, [0]],
    ["without a selected tab the budget starts empty", [100, 100, 100, 100], -1, 400, [0, 1]],
    ["a selected tab further on shows after the first tabs that fit", [50, 50, 50, 50, 50], 3, 260, [0, 3]],
  ])("%s", (_case, widths, selected, available, expected) => {
    expect(shown_tab_positions({ widths, selected, available, gap: 4 })).toEqual(expected);
  });
});

describe("keys on the tab strip", () => {
  const SHOWN = ["releases", "reviews", "health"];

  it.each<[string, string, string, string | null]>([
    ["Right on the last shown tab selects the first", "health", "ArrowRight", "releases"],
    ["Left on the first shown tab selects the last", "releases", "ArrowLeft", "health"],
    ["Right moves to the next shown tab", "releases", "ArrowRight", "reviews"],
    ["Left moves to the previous shown tab", "health", "ArrowLeft", "reviews"],
    ["Home takes the first shown tab", "health", "Home", "releases"],
    ["End takes the last shown tab", "releases", "End", "health"],
    ["other keys are left to the page", "reviews", "ArrowDown", null],
  ])("%s", (_case, current, key, expected) => {
    expect(tab_after_key(SHOWN, current, key)).toBe(expected);
  });
});
