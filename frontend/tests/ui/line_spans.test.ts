import { describe, expect, it } from "vitest";
import { line_at, type LineSpan } from "../../src/ui/line_spans";

// Two drawn rows of 40 pixels (lines 0 and 1), a gap of 10 lines at 60 pixels (lines 2 to 11), a
// heading of 20 pixels, then a drawn row of 100 pixels (line 12).
const SPANS: LineSpan[] = [
  { top: 0, bottom: 40, from: 0, to: 1 },
  { top: 40, bottom: 80, from: 1, to: 2 },
  { top: 80, bottom: 680, from: 2, to: 12 },
  { top: 700, bottom: 800, from: 12, to: 13 },
];

describe("the line at a place in the list", () => {
  it.each<[string, number, number]>([
    ["the list's top", 0, 0],
    ["halfway down a short drawn row", 60, 1.5],
    ["inside a gap, at its own lines' height", 200, 4],
    ["between two spans, the next one's first line", 690, 12],
    ["a tall drawn row counts as one line", 750, 12.5],
    ["above the list, at the mean height", -120, -2],
    ["below the list, at the mean height", 920, 15],
  ])("%s", (_case, y, line) => {
    expect(line_at(SPANS, y, 60)).toBeCloseTo(line);
  });

  it("finds none in a list that draws nothing", () => {
    expect(line_at([], 500, 60)).toBe(0);
  });
});
