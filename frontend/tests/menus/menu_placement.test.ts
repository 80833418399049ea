import { describe, expect, it } from "vitest";
import { clamp_into_view, place_at_point, place_beside_row } from "../../src/menus/menu_placement";

const VIEW = { width: 800, height: 600 };
const MENU = { width: 200, height: 100 };

describe("a root menu at the pointer", () => {
  it.each([
    ["opens down and right where there is room", { x: 100, y: 100 }, MENU, { x: 100, y: 100 }],
    ["still opens right when it ends exactly the margin from the edge", { x: 592, y: 492 }, MENU, { x: 592, y: 492 }],
    ["flips left at the right edge", { x: 700, y: 100 }, MENU, { x: 500, y: 100 }],
    ["flips up at the bottom edge", { x: 100, y: 550 }, MENU, { x: 100, y: 450 }],
    ["flips both ways in the corner", { x: 790, y: 590 }, MENU, { x: 590, y: 490 }],
    ["keeps the margin when flipping up would leave the window", { x: 150, y: 60 }, { width: 200, height: 580 }, { x: 150, y: 8 }],
    ["keeps the margin at the top-left corner", { x: 2, y: 0 }, MENU, { x: 8, y: 8 }],
    ["sits at the margin when it is larger than the window", { x: 400, y: 300 }, { width: 900, height: 700 }, { x: 8, y: 8 }],
  ])("%s", (_case, point, size, expected) => {
    expect(place_at_point(point, size, VIEW)).toEqual(expected);
  });
});

describe("a submenu beside its row", () => {
  it.each([
    ["overlaps the row's right edge and starts above its top", { left: 100, right: 300, top: 50 }, { x: 296, y: 45 }],
    ["goes to the left of the row when the right side is too narrow", { left: 500, right: 700, top: 50 }, { x: 304, y: 45 }],
    ["stays the margin inside when neither side has room", { left: 50, right: 700, top: 50 }, { x: 8, y: 45 }],
    ["moves down to the margin near the top", { left: 100, right: 300, top: 2 }, { x: 296, y: 8 }],
    ["moves up to stay inside the bottom", { left: 100, right: 300, top: 580 }, { x: 296, y: 492 }],
  ])("%s", (_case, row, expected) => {
    expect(place_beside_row(row, MENU, VIEW)).toEqual(expected);
  });
});

describe("a pinned panel", () => {
  it.each([
    ["stays where it was put inside the window", { x: 300, y: 200 }, { x: 300, y: 200 }],
    ["comes back inside after the window shrank", { x: 760, y: 580 }, { x: 592, y: 492 }],
    ["is kept off the left and top edges", { x: -30, y: -5 }, { x: 8, y: 8 }],
  ])("%s", (_case, stored, expected) => {
    expect(clamp_into_view(stored, MENU, VIEW)).toEqual(expected);
  });
});
