// The heights of a long list's lines as they were drawn and measured, kept while the list keeps its
// items and the number of items a line; their mean stands for every line not drawn. Kept, never
// taken from the lines drawn now alone: which lines are drawn follows from the height the gaps are
// given, so the mean of only those would move the window, draw other lines whose mean moves it
// back, and so on without end wherever lines differ in height (a wrapped name, a long review).
// A kept record changes only when a line is measured for the first time or anew, so the window
// settles once the lines around the view are known.

export interface LineMetrics {
  /** A line's height with the gap that follows it. */
  height: number;
  /** How many items make one line. */
  perLine: number;
  /** The space between two lines, part of `height`. */
  gap: number;
}

/** The items of a list as drawn now. */
export interface DrawnItems {
  /** Each drawn item's height with the gap that follows it, in the order they are drawn. */
  heights: readonly number[];
  perLine: number;
  gap: number;
}

export interface LineRecord {
  perLine: number;
  gap: number;
  /** By line: its height with the gap that follows it. */
  heights: Map<number, number>;
  total: number;
}

const empty_record = (perLine: number, gap: number): LineRecord => ({ perLine, gap, heights: new Map(), total: 0 });

/**
 * The record with the lines of the items drawn: `items` numbers them in the order drawn, one for
 * each height of `drawn`. A line is as tall as its tallest item. Another number of items a line
 * starts the record anew; items that do not match the heights (a list between two draws) leave it.
 */
export function record_lines(record: LineRecord | null, items: readonly number[], drawn: DrawnItems): LineRecord {
  const perLine = Math.max(1, drawn.perLine);
  const kept = record !== null && record.perLine === perLine && record.gap === drawn.gap ? record : empty_record(perLine, drawn.gap);
  if (items.length !== drawn.heights.length) return kept;
  const tallest = new Map<number, number>();
  items.forEach((item, at) => {
    const line = Math.floor(item / perLine);
    tallest.set(line, Math.max(tallest.get(line) ?? 0, drawn.heights[at] ?? 0));
  });
  for (const [line, height] of tallest) {
    kept.total += height - (kept.heights.get(line) ?? 0);
    kept.heights.set(line, height);
  }
  return kept;
}

/** The mean line of the record; null before a line is measured. */
export function record_metrics(record: LineRecord | null): LineMetrics | null {
  if (record === null || record.heights.size === 0) return null;
  return { height: record.total / record.heights.size, perLine: record.perLine, gap: record.gap };
}
