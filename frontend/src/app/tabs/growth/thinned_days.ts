// A chart draws at most a few points per pixel column: years of days or a damaged answer of thousands
// would lay out thousands of points that land on the same pixels. The shape stays: each column keeps
// its first and last day, its lowest and highest value and where a missing day breaks the line.

/** The days of `values` a chart `columns` pixels wide draws, in order; every day when they fit. */
export function thinned_days(values: readonly (number | null)[], columns: number): number[] {
  const days = values.length;
  const buckets = Math.max(1, Math.floor(columns));
  if (days <= buckets * 2) return values.map((_, index) => index);
  const kept: number[] = [];
  for (let bucket = 0; bucket < buckets; bucket += 1) {
    const start = Math.floor((bucket * days) / buckets);
    const end = Math.floor(((bucket + 1) * days) / buckets);
    if (start >= end) continue;
    let low: number | null = null;
    let high: number | null = null;
    let gap: number | null = null;
    for (let index = start; index < end; index += 1) {
      const value = values[index] ?? null;
      if (value === null) {
        gap ??= index;
        continue;
      }
      if (low === null || value < (values[low] as number)) low = index;
      if (high === null || value > (values[high] as number)) high = index;
    }
    const picked = new Set([start, end - 1, ...[low, high, gap].filter((index): index is number => index !== null)]);
    kept.push(...[...picked].sort((a, b) => a - b));
  }
  return kept;
}
