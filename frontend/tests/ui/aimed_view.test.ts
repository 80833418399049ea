import { describe, expect, it } from "vitest";
import { aimed_shift, type ListEdges } from "../../src/ui/aimed_view";

// A view 700 pixels tall; the list's edges below its top edge once the scroll stands still.
const VIEW = 700;

describe("how far a scroll of the engine's own goes on past a list that changed height on its way", () => {
  it.each<[string, ListEdges, number, number]>([
    ["a heading aimed at the view's top past a list that grew: the whole growth", { top: -20_000, bottom: 369 }, 369, 369],
    ["a heading aimed at the view's top past a list that shrank", { top: -20_000, bottom: -330 }, -330, -330],
    ["a control aimed at the middle, the list's end in the view it aimed at", { top: -16_000, bottom: 720 }, 381, 381],
    ["a view aimed inside the list, its end a view further down", { top: -9_000, bottom: 1_500 }, 381, 0],
    ["a view aimed above the list: what it aimed at did not move", { top: 200, bottom: 9_000 }, 381, 0],
    ["a list that kept its height to the pixel", { top: -20_000, bottom: -1_000 }, 0.5, 0],
  ])("%s", (_case, list, grown, shift) => {
    expect(aimed_shift(list, grown, VIEW)).toBe(shift);
  });
});
