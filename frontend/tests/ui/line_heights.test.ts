import { describe, expect, it } from "vitest";
import { record_lines, record_metrics, type DrawnItems, type LineRecord } from "../../src/ui/line_heights";
import { line_window, window_slots } from "../../src/ui/line_window";

const one_a_line = (heights: number[]): DrawnItems => ({ heights, perLine: 1, gap: 0 });

describe("the lines measured so far", () => {
  it.each<[string, (record: LineRecord | null) => LineRecord, number | null]>([
    ["nothing measured yet", (record) => record ?? record_lines(null, [], one_a_line([])), null],
    ["the mean of the lines drawn", (record) => record_lines(record, [0, 1, 2], one_a_line([40, 40, 100])), 60],
    ["the same lines drawn again change nothing", (record) => record_lines(record_lines(record, [0, 1, 2], one_a_line([40, 40, 100])), [1, 2], one_a_line([40, 100])), 60],
    ["lines drawn later join those measured before", (record) => record_lines(record_lines(record, [0, 1], one_a_line([40, 40])), [7, 8], one_a_line([100, 100])), 70],
    ["a line measured anew counts with its new height", (record) => record_lines(record_lines(record, [0, 1], one_a_line([40, 40])), [1], one_a_line([60])), 50],
    ["heights that do not match the items drawn are left out", (record) => record_lines(record_lines(record, [0], one_a_line([40])), [1, 2], one_a_line([90])), 40],
  ])("%s", (_case, measure, mean) => {
    expect(record_metrics(measure(null))?.height ?? null).toBe(mean);
  });

  it("takes a line of several items as tall as its tallest, and starts anew with another number a line", () => {
    const cards = record_lines(null, [0, 1, 2, 3], { heights: [100, 120, 100, 100], perLine: 2, gap: 8 });
    expect(record_metrics(cards)).toEqual({ height: 110, perLine: 2, gap: 8 });
    const wider = record_lines(cards, [0, 1, 2], { heights: [90, 90, 90], perLine: 3, gap: 8 });
    expect(record_metrics(wider)).toEqual({ height: 90, perLine: 3, gap: 8 });
  });

  // The window's fault: with the mean of only the lines drawn now, the window moves, draws other
  // lines, whose mean moves it back, without end: at dozens of these places of the view in a list of rows
  // of two heights (a name that wraps on one store's rows), in a browser without scroll anchoring.
  it("settles the window over lines of two heights within a few moves, wherever the view is", () => {
    const height_of = (line: number) => (line < 53 ? 56 : 95);
    const unsettled: number[] = [];
    for (let below_top = 0; below_top < 12_000; below_top += 50) {
      let record: LineRecord | null = null;
      let lineHeight = 49;
      let before = "";
      let moves = 0;
      for (; moves < 6; moves++) {
        const parts = line_window({ lines: 106, lineHeight, top: -below_top, viewHeight: 800, margin: 800, keep: null });
        const now = JSON.stringify(parts);
        if (now === before) break;
        before = now;
        const drawn = window_slots(parts, 1, 106).flatMap((slot) => (slot.kind === "item" ? [slot.index] : []));
        record = record_lines(record, drawn, one_a_line(drawn.map(height_of)));
        const mean = record_metrics(record)!.height;
        if (Math.abs(mean - lineHeight) > 2) lineHeight = mean;
      }
      if (moves === 6) unsettled.push(below_top);
    }
    expect(unsettled).toEqual([]);
  });
});
