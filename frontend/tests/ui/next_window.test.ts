import { describe, expect, it } from "vitest";
import { view_lines, type LineSpan } from "../../src/ui/line_spans";
import { next_window, type DrawnWindow, type WindowPart } from "../../src/ui/line_window";

// A table of 500 rows of two heights, a short one-line name or a long one that wraps, in no order;
// the gaps stand for them at another mean height: that of the rows a list drawn before measured,
// taken over before any of these is drawn.
const ROWS = 500;
const SHORT = 71;
const TALL = 133;
const MEAN = 101.54;
const VIEW = 724;
const heights = Array.from({ length: ROWS }, (_, row) => ((row * 7919) % 13 < 6 ? TALL : SHORT));

/** The list laid out from its top: the drawn rows as tall as they are, each gap its lines at the mean height. */
function laid_out(parts: readonly WindowPart[]): LineSpan[] {
  const spans: LineSpan[] = [];
  let top = 0;
  let line = 0;
  for (const part of parts) {
    if (part.kind === "gap") {
      spans.push({ top, bottom: top + part.lines * MEAN, from: line, to: line + part.lines });
      top += part.lines * MEAN;
      line += part.lines;
      continue;
    }
    for (let row = part.from; row < part.to; row++) {
      spans.push({ top, bottom: top + heights[row]!, from: row, to: row + 1 });
      top += heights[row]!;
    }
    line = part.to;
  }
  return spans;
}

/**
 * Follows the view at pixel `top` of the list as the list does after each draw, until the window
 * stays as drawn; the windows drawn until then, or null when it still moves after `bound` draws.
 */
function follow(top: number, narrow: boolean, bound = 20): { drawn: WindowPart[]; draws: number } | null {
  let drawn: DrawnWindow = { parts: [], perLine: 1, narrow };
  for (let draws = 0; draws < bound; draws++) {
    const view = view_lines(laid_out(drawn.parts), { top, bottom: top + VIEW }, MEAN);
    const next = next_window({ count: ROWS, metrics: { height: MEAN, perLine: 1, gap: 0 }, view, narrow, edges: false, keep: null, held: null, drawn });
    if (JSON.stringify(next) === JSON.stringify(drawn.parts)) return { drawn: drawn.parts, draws };
    drawn = { parts: next, perLine: 1, narrow };
  }
  return null;
}

describe("a window that follows its view over rows taller and shorter than their gaps", () => {
  // The view anywhere in the middle of the table, a few pixels apart.
  const tops = Array.from({ length: 400 }, (_, at) => 20_000 + at * 23);

  it.each([
    ["drawing only the rows in view, as when the list first shows", true],
    ["drawing margins around the view", false],
  ])("settles within a few draws, the view all drawn rows, %s", (_case, narrow) => {
    const unsettled: number[] = [];
    const gaps_in_view: number[] = [];
    for (const top of tops) {
      const settled = follow(top, narrow);
      if (!settled) unsettled.push(top);
      else if (laid_out(settled.drawn).some((span) => span.to - span.from > 1 && span.bottom > top && span.top < top + VIEW)) gaps_in_view.push(top);
    }
    expect(unsettled, "views whose window moves without end").toEqual([]);
    expect(gaps_in_view, "views that show a gap once settled").toEqual([]);
  });
});
