// Axes and sizes of the growth tab's two charts: the traffic index (0 at the bottom) and the
// keyword ranks (rank 1 at the top).

export interface Axis {
  /** The value at the far end of the axis. */
  end: number;
  step: number;
  ticks: number[];
}

const finite = (values: readonly (number | null | undefined)[]) =>
  values.filter((value): value is number => typeof value === "number" && Number.isFinite(value));

// An index near 100 still gets room above it, so a flat line does not hug the top.
const INDEX_FLOOR = 150;

export function index_axis(values: readonly (number | null | undefined)[]): Axis {
  const largest = Math.max(INDEX_FLOOR, ...finite(values));
  const step = largest <= 200 ? 50 : largest <= 400 ? 100 : Math.ceil(largest / 4 / 100) * 100;
  const end = Math.ceil(largest / step) * step;
  const ticks: number[] = [];
  for (let tick = 0; tick <= end; tick += step) ticks.push(tick);
  return { end, step, ticks };
}

// A top-10 chart keeps a 10-rank axis, so small moves near the top do not fill the whole height.
const RANK_FLOOR = 10;

export function rank_axis(ranks: readonly (number | null | undefined)[]): Axis {
  const worst = Math.max(RANK_FLOOR, ...finite(ranks));
  const step = worst <= 10 ? 3 : worst <= 50 ? 10 : worst <= 100 ? 25 : 50;
  const end = step === 3 ? RANK_FLOOR : Math.ceil(worst / step) * step;
  const ticks = [1];
  for (let tick = step; tick <= end; tick += step) ticks.push(tick);
  return { end, step, ticks };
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
