// Where a sparkline's points, line, area and threshold fall inside a box of a given size.
import { scaleLinear } from "d3-scale";
import { area, curveMonotoneX, line } from "d3-shape";

export interface SparkFrame {
  width: number;
  height: number;
  threshold?: number | null | undefined;
  compact?: boolean | undefined;
}

export interface SparkGeometry {
  /** The value drawn at the top edge (inside the padding); 0 sits at the bottom edge. */
  top: number;
  x: (index: number) => number;
  y: (value: number) => number;
  line: string;
  area: string;
  /** Height of the threshold line, when a threshold is given. */
  thresholdY: number | null;
}

// The threshold never sits at the very top, so a series just under it still reads as "below".
const THRESHOLD_ROOM = 1.25;
// Head-room above the highest point keeps the line and its dot off the top edge.
const HEAD_ROOM = 1.08;

export function sparkline_padding(compact: boolean | undefined): number {
  return compact ? 2 : 4;
}

export function sparkline_top(values: readonly number[], threshold: number | null | undefined): number {
  const highest = Math.max(0, ...values, (threshold ?? 0) * THRESHOLD_ROOM) * HEAD_ROOM;
  // An all-zero series still needs a scale; 1 puts the flat line at the bottom.
  return highest === 0 ? 1 : highest;
}

/**
 * The indices of the values worth drawing across `width` pixels: all of them when they fit, else the
 * first, the last and, of each pixel's column between them, its lowest and its highest value in
 * their order, so that a one-day spike still shows. At most two per pixel.
 */
function column_extremes(values: readonly number[], width: number): number[] {
  const count = values.length;
  const columns = Math.max(1, Math.floor(width)) - 1;
  if (count <= 2 * (columns + 1)) return Array.from({ length: count }, (_, index) => index);
  const kept = [0];
  const inner = count - 2;
  for (let column = 0; column < columns; column++) {
    const from = 1 + Math.floor((column * inner) / columns);
    const to = 1 + Math.floor(((column + 1) * inner) / columns);
    if (from >= to) continue;
    let low = from;
    let high = from;
    for (let index = from + 1; index < to; index++) {
      if ((values[index] as number) < (values[low] as number)) low = index;
      if ((values[index] as number) > (values[high] as number)) high = index;
    }
    kept.push(Math.min(low, high));
    if (low !== high) kept.push(Math.max(low, high));
  }
  kept.push(count - 1);
  return kept;
}

/** Nothing to draw without values. */
export function sparkline_geometry(values: readonly number[], frame: SparkFrame): SparkGeometry | null {
  if (values.length === 0) return null;
  const padding = sparkline_padding(frame.compact);
  const top = sparkline_top(values, frame.threshold);
  const y = scaleLinear().domain([0, top]).range([frame.height - padding, padding]);
  const last = values.length - 1;
  const across = scaleLinear().domain([0, Math.max(1, last)]).range([0, frame.width]);
  const x = last === 0 ? () => frame.width / 2 : (index: number) => across(index);
  // A line can show no more than its pixels: thousands of days become one or two points a pixel.
  const points = column_extremes(values, frame.width).map((index): [number, number] => [x(index), y(values[index] as number)]);
  // Monotone along x: the curve never swings above or below the points it joins.
  const line_path = line().curve(curveMonotoneX)(points) ?? "";
  const area_path =
    area()
      .curve(curveMonotoneX)
      .y0(y(0))
      .y1((point) => point[1])(points) ?? "";
  const threshold = frame.threshold;
  return {
    top,
    x,
    y: (value) => y(value),
    line: line_path,
    area: area_path,
    thresholdY: threshold === null || threshold === undefined ? null : y(threshold),
  };
}

/** The index whose point lies nearest to a horizontal position inside the chart. */
export function nearest_index(position: number, width: number, count: number): number | null {
  if (count === 0) return null;
  if (count === 1 || width <= 0) return 0;
  const index = Math.round((position / width) * (count - 1));
  return Math.min(count - 1, Math.max(0, index));
}

/** The hovered index after an arrow key; from no hover, Right takes the first and Left the last. */
export function step_hover(current: number | null, key: "ArrowRight" | "ArrowLeft", count: number): number | null {
  if (count === 0) return null;
  if (current === null) return key === "ArrowRight" ? 0 : count - 1;
  const next = current + (key === "ArrowRight" ? 1 : -1);
  return Math.min(count - 1, Math.max(0, next));
}
