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

/** Nothing to draw without values. */
export function sparkline_geometry(values: readonly number[], frame: SparkFrame): SparkGeometry | null {
  if (values.length === 0) return null;
  const padding = sparkline_padding(frame.compact);
  const top = sparkline_top(values, frame.threshold);
  const y = scaleLinear().domain([0, top]).range([frame.height - padding, padding]);
  const last = values.length - 1;
  const x =
    last === 0
      ? () => frame.width / 2
      : (index: number) => scaleLinear().domain([0, last]).range([0, frame.width])(index);
  const points = values.map((value, index): [number, number] => [x(index), y(value)]);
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
