import { describe, expect, it } from "vitest";
import { bar_room, scroll_cues } from "../../src/ui/scroll_cues";

describe("the edges of a sideways-scrolling box that hide columns", () => {
  it.each<[string, number, number, number, { start: boolean; end: boolean }]>([
    ["a table that fits shows no edge", 0, 800, 800, { start: false, end: false }],
    ["a table a pixel wider, as rounding makes it, still fits", 0, 801, 800, { start: false, end: false }],
    ["at the start, columns lie to the right", 0, 973, 898, { start: false, end: true }],
    ["half way, columns lie on both sides", 40, 973, 898, { start: true, end: true }],
    ["at the end, columns lie to the left only", 75, 973, 898, { start: true, end: false }],
    ["a fraction short of the end counts as the end", 74.4, 973, 898, { start: true, end: false }],
    ["a fraction past the start counts as the start", 0.6, 973, 898, { start: false, end: true }],
  ])("%s", (_case, scrollLeft, scrollWidth, clientWidth, expected) => {
    expect(scroll_cues({ scrollLeft, scrollWidth, clientWidth })).toEqual(expected);
  });
});

describe("the room a box's scroll bars take", () => {
  it.each<[string, Parameters<typeof bar_room>[0], { right: number; bottom: number }]>([
    ["none without bars", { offsetWidth: 900, offsetHeight: 300, clientWidth: 900, clientHeight: 300, clientLeft: 0, clientTop: 0 }, { right: 0, bottom: 0 }],
    ["the horizontal bar's height at the foot", { offsetWidth: 900, offsetHeight: 310, clientWidth: 900, clientHeight: 300, clientLeft: 0, clientTop: 0 }, { right: 0, bottom: 10 }],
    ["both bars, borders left out", { offsetWidth: 902, offsetHeight: 522, clientWidth: 890, clientHeight: 510, clientLeft: 1, clientTop: 1 }, { right: 10, bottom: 10 }],
  ])("%s", (_case, box, expected) => {
    expect(bar_room(box)).toEqual(expected);
  });
});
