// Where a place in a long list falls among its lines, read from what is drawn: each drawn item and
// each gap spans some pixels and some lines. A gap is as tall as its lines at the mean height, but a
// drawn line is as tall as it is, so counting lines from the list's top at the mean height puts the
// view among the wrong lines wherever drawn lines differ from the mean (short rows below a few tall
// ones leave a gap in view). Past the first and last span, lines count at the mean height.

/** Pixels `[top, bottom)` of the list holding lines `[from, to)`. */
export interface LineSpan {
  top: number;
  bottom: number;
  from: number;
  to: number;
}

/** The line at pixel `y`, with the fraction of it above `y`; spans in order from the top. */
export function line_at(spans: readonly LineSpan[], y: number, lineHeight: number): number {
  const first = spans[0];
  const last = spans[spans.length - 1];
  if (!first || !last) return 0;
  if (y < first.top) return first.from - (first.top - y) / lineHeight;
  for (const span of spans) {
    // A space between two spans (a grid's row gap, a heading row) counts as the start of the next one.
    if (y < span.top) return span.from;
    if (y < span.bottom) return span.from + ((y - span.top) / Math.max(1, span.bottom - span.top)) * (span.to - span.from);
  }
  return last.to + (y - last.bottom) / lineHeight;
}

/**
 * The view between pixels `top` and `bottom` as `line_window` counts it: its lines from what is
 * drawn, at the mean height.
 */
export function view_lines(spans: readonly LineSpan[], edges: { top: number; bottom: number }, lineHeight: number): { top: number; height: number } {
  const first = line_at(spans, edges.top, lineHeight);
  return { top: -first * lineHeight, height: (line_at(spans, edges.bottom, lineHeight) - first) * lineHeight };
}
