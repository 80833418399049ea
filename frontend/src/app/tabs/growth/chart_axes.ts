// Axes and sizes of the growth tab's two charts: the traffic index (0 at the bottom) and the
// keyword ranks (rank 1 at the top).

export interface Axis {
  /** The value at the far end of the axis. */
  end: number;
  step: number;
  ticks: number[];
}

// The largest finite value between the bounds, found without spreading a long series into arguments.
function largest_of(values: readonly (number | null | undefined)[], floor: number, ceiling: number): number {
  let largest = floor;
  for (const value of values) {
    if (typeof value === "number" && Number.isFinite(value) && value > largest) largest = value;
  }
  return Math.min(largest, ceiling);
}

// A damaged answer can carry values near the largest double; an axis to there would need more ticks
// than memory holds. Every axis ends at a ceiling, and values beyond it are drawn at the edge.
const MAX_TICKS = 24;

function ticks_from(first: number, step: number, end: number): number[] {
  const ticks = [first];
  for (let tick = step; tick <= end && ticks.length < MAX_TICKS; tick += step) ticks.push(tick);
  return ticks;
}

// An index near 100 still gets room above it, so a flat line does not hug the top.
const INDEX_FLOOR = 150;
/** 100 times the line's mean: far above any real day, far below where the arithmetic overflows. */
export const INDEX_CEILING = 1_000_000;

export function index_axis(values: readonly (number | null | undefined)[]): Axis {
  const largest = largest_of(values, INDEX_FLOOR, INDEX_CEILING);
  const step = largest <= 200 ? 50 : largest <= 400 ? 100 : Math.ceil(largest / 4 / 100) * 100;
  const end = Math.ceil(largest / step) * step;
  return { end, step, ticks: ticks_from(0, step, end) };
}

// A top-10 chart keeps a 10-rank axis, so small moves near the top do not fill the whole height.
const RANK_FLOOR = 10;
/** Past the search results the rank snapshots look at, a rank is not a position anyone sees. */
export const RANK_CEILING = 1_000;

/** A position in the search results; a damaged rank (0, 2^63, 1e308) reads as not ranked. */
export const is_rank = (value: unknown): value is number =>
  typeof value === "number" && Number.isInteger(value) && value >= 1 && value <= RANK_CEILING;

export function rank_axis(ranks: readonly (number | null | undefined)[]): Axis {
  const worst = largest_of(ranks, RANK_FLOOR, RANK_CEILING);
  const step = worst <= 10 ? 3 : worst <= 50 ? 10 : worst <= 100 ? 25 : 50;
  const end = step === 3 ? RANK_FLOOR : Math.ceil(worst / step) * step;
  return { end, step, ticks: ticks_from(1, step, end) };
}

export interface ChartShape {
  /** Height as a share of the width, and its bounds in pixels. */
  ratio: number;
  min: number;
  max: number;
  margin: { top: number; right: number; bottom: number; left: number };
}

export const INDEX_CHART: ChartShape = { ratio: 0.3, min: 180, max: 260, margin: { top: 14, right: 18, bottom: 26, left: 46 } };
export const RANK_CHART: ChartShape = { ratio: 0.28, min: 170, max: 230, margin: { top: 12, right: 18, bottom: 26, left: 40 } };

export function chart_height(shape: ChartShape, width: number): number {
  return Math.round(Math.min(shape.max, Math.max(shape.min, width * shape.ratio)));
}

export interface DateLabel {
  index: number;
  anchor: "start" | "middle" | "end";
}

const LABEL_ROOM = 110;

/** Day positions for date labels: as many as fit one per 110 pixels, at least 2, spread evenly. */
export function date_labels(days: number, width: number): DateLabel[] {
  if (days < 1) return [];
  const count = Math.min(days, Math.max(2, Math.floor(width / LABEL_ROOM)));
  const indexes = [...new Set(Array.from({ length: count }, (_, at) => (count === 1 ? 0 : Math.round((at * (days - 1)) / (count - 1)))))];
  return indexes.map((index, at) => ({
    index,
    anchor: at === 0 ? "start" : at === indexes.length - 1 ? "end" : "middle",
  }));
}
