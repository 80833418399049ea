import { describe, expect, it } from "vitest";
import { line_window, window_covers, window_near, window_slots, window_union, type LineWindowInput, type WindowPart } from "../../src/ui/line_window";

// A list of 100 lines of 50 pixels in a view of 200 pixels, 100 pixels drawn beyond each edge.
const BASE: LineWindowInput = { lines: 100, lineHeight: 50, top: 0, viewHeight: 200, margin: 100, keep: null };

const lines = (from: number, to: number): WindowPart => ({ kind: "lines", from, to });
const gap = (count: number): WindowPart => ({ kind: "gap", lines: count });
// An edge line far from the view and the focus: only the list's first or last item is drawn.
const first_item: WindowPart = { kind: "lines", from: 0, to: 1, edge: "first" };
const last_item = (line: number): WindowPart => ({ kind: "lines", from: line, to: line + 1, edge: "last" });

describe("the lines in view", () => {
  it.each<[string, Partial<LineWindowInput>, WindowPart[]]>([
    ["at the top, the view and the margin below it", {}, [lines(0, 6), gap(93), last_item(99)]],
    ["scrolled into the list, a margin on both sides, the edge lines", { top: -1000 }, [first_item, gap(17), lines(18, 26), gap(73), last_item(99)]],
    ["part of a line in the margin draws it", { top: -1010 }, [first_item, gap(17), lines(18, 27), gap(72), last_item(99)]],
    ["the list still below the view: its first line in the margin", { top: 250 }, [lines(0, 1), gap(98), last_item(99)]],
    ["the list far below the view: its edge lines only", { top: 2000 }, [first_item, gap(98), last_item(99)]],
    ["scrolled to the end", { top: -4800 }, [first_item, gap(93), lines(94, 100)]],
    ["a list shorter than the view", { lines: 3 }, [lines(0, 3)]],
    ["an empty list", { lines: 0 }, []],
    ["a list not placed yet", { top: Number.POSITIVE_INFINITY, viewHeight: 0, margin: 0 }, [first_item, gap(98), last_item(99)]],
    ["a list of one line", { lines: 1, top: 2000 }, [lines(0, 1)]],
    ["a list of two lines far below the view draws both whole", { lines: 2, top: 2000 }, [lines(0, 2)]],
    ["the focused line far above the view stays drawn with its neighbours", { top: -1000, keep: 5 }, [first_item, gap(3), lines(4, 7), gap(11), lines(18, 26), gap(73), last_item(99)]],
    ["the focused line's neighbour past the drawn ones joins them", { keep: 6 }, [lines(0, 8), gap(91), last_item(99)]],
    ["the focused line inside the drawn ones changes nothing", { keep: 3 }, [lines(0, 6), gap(93), last_item(99)]],
    ["the first and last lines have a neighbour on one side only", { top: -1000, keep: 0 }, [lines(0, 2), gap(16), lines(18, 26), gap(73), last_item(99)]],
    ["the focused last line", { top: -1000, keep: 99 }, [first_item, gap(17), lines(18, 26), gap(72), lines(98, 100)]],
    ["a focused line next to the drawn ones merges with them", { top: -1000, keep: 27 }, [first_item, gap(17), lines(18, 29), gap(70), last_item(99)]],
    ["a focused line past the end is ignored", { lines: 3, keep: 7 }, [lines(0, 3)]],
    ["without its edge items, a list far below the view draws nothing", { top: 2000, edges: false }, [gap(100)]],
    ["without its edge items, scrolled into the list", { top: -1000, edges: false }, [gap(18), lines(18, 26), gap(74)]],
    ["without its edge items, still the focused line", { top: 2000, keep: 50, edges: false }, [gap(49), lines(49, 52), gap(48)]],
    ["without its edge items, a list not placed yet", { top: Number.POSITIVE_INFINITY, viewHeight: 0, margin: 0, edges: false }, [gap(100)]],
  ])("%s", (_case, change, expected) => {
    expect(line_window({ ...BASE, ...change })).toEqual(expected);
  });
});

describe("the drawn items", () => {
  it("numbers the items of the drawn lines, three a line, and stops at the last item", () => {
    expect(window_slots([gap(2), lines(2, 3), gap(1), lines(4, 5)], 3, 14)).toEqual([
      { kind: "gap", line: 0, lines: 2 },
      { kind: "item", index: 6 },
      { kind: "item", index: 7 },
      { kind: "item", index: 8 },
      { kind: "gap", line: 3, lines: 1 },
      { kind: "item", index: 12 },
      { kind: "item", index: 13 },
    ]);
  });

  it("draws only the list's first and last items of edge lines, the last one of a short last line", () => {
    expect(window_slots([first_item, gap(2), last_item(3)], 3, 11)).toEqual([
      { kind: "item", index: 0 },
      { kind: "gap", line: 1, lines: 2 },
      { kind: "item", index: 10 },
    ]);
  });
});

describe("a drawn window that already holds what the view needs", () => {
  // Scrolled into the list: what a margin of half the view's height needs, and what a whole one draws.
  const needed = line_window({ ...BASE, top: -1000, margin: 100 });
  const drawn = line_window({ ...BASE, top: -1000, margin: 200 });

  it.each<[string, WindowPart[], WindowPart[], boolean]>([
    ["the window drawn with the whole margin holds the half one", drawn, needed, true],
    ["a few pixels on, the same window still does", drawn, line_window({ ...BASE, top: -1020, margin: 100 }), true],
    ["a view moved past the drawn lines needs a new window", drawn, line_window({ ...BASE, top: -1500, margin: 100 }), false],
    ["the edge item drawn alone does not hold its whole line", [last_item(99), ...[]], [gap(99), lines(99, 100)], false],
    ["a whole first line holds the first item", [lines(0, 6), gap(93), last_item(99)], [first_item, gap(98), last_item(99)], true],
    ["a window over another number of lines holds nothing", drawn, line_window({ ...BASE, lines: 101, top: -1000, margin: 100 }), false],
    ["a focused line far from the drawn ones needs them redrawn", drawn, line_window({ ...BASE, top: -1000, margin: 100, keep: 60 }), false],
  ])("%s", (_case, before, now, held) => {
    expect(window_covers(before, now)).toBe(held);
  });
});

describe("the lines of two windows together", () => {
  it.each<[string, WindowPart[], WindowPart[], WindowPart[]]>([
    ["runs that overlap become one", [gap(10), lines(10, 17), gap(83)], [gap(11), lines(11, 18), gap(82)], [gap(10), lines(10, 18), gap(82)]],
    ["runs apart stay apart", [gap(10), lines(10, 17), gap(83)], [gap(40), lines(40, 47), gap(53)], [gap(10), lines(10, 17), gap(23), lines(40, 47), gap(53)]],
    [
      "an edge item both draw stays one item",
      [first_item, gap(17), lines(18, 26), gap(73), last_item(99)],
      [first_item, gap(19), lines(20, 28), gap(71), last_item(99)],
      [first_item, gap(17), lines(18, 28), gap(71), last_item(99)],
    ],
    ["a whole line holds the edge item of another", [lines(0, 6), gap(94)], [first_item, gap(19), lines(20, 28), gap(72)], [lines(0, 6), gap(14), lines(20, 28), gap(72)]],
    ["a window over another number of lines adds nothing", [gap(10), lines(10, 17), gap(84)], [gap(11), lines(11, 18), gap(82)], [gap(11), lines(11, 18), gap(82)]],
  ])("%s", (_case, drawn, needed, both) => {
    expect(window_union(drawn, needed)).toEqual(both);
  });
});

describe("a drawn window the view left", () => {
  // Drawn with the view in the middle of the list, then the view moved on; what it wants drawn now.
  const drawn = line_window({ ...BASE, top: -1000, margin: 200 });
  const wanted = (view: Partial<LineWindowInput>) => line_window({ ...BASE, margin: 200, ...view });

  it.each<[string, WindowPart[], WindowPart[], boolean]>([
    ["a view a few lines on still meets the drawn lines", drawn, wanted({ top: -1300 }), true],
    ["a view scrolled past the list's end, into the list below it, takes them away", drawn, wanted({ top: -6000 }), false],
    ["a view far above the list takes them away", drawn, wanted({ top: 3000 }), false],
    ["the list's first lines, the view just above the list, stay", line_window({ ...BASE, top: 0, margin: 200 }), wanted({ top: 250 }), true],
    ["the first lines with the view far below the list go", line_window({ ...BASE, top: 0, margin: 200 }), wanted({ top: -6000 }), false],
    ["the edge items alone stay wherever the view is", [first_item, gap(98), last_item(99)], wanted({ top: -6000 }), true],
    ["the focused line stays, drawn far from the view", wanted({ top: -6000, keep: 5 }), wanted({ top: -6500, keep: 5 }), true],
  ])("%s", (_case, before, now, kept) => {
    expect(window_near(before, now)).toBe(kept);
  });
});
