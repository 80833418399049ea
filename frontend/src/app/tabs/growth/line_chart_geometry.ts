// Where a growth chart's days, values and grid fall inside its box: the inner frame after the
// margins, a day scale across it and a value scale up it (ranks run downwards: 1 at the top).
import { scaleLinear } from "d3-scale";
import { area, curveMonotoneX, line } from "d3-shape";
import type { Axis, ChartShape } from "./chart_axes";
import { thinned_days } from "./thinned_days";

export interface LineGeometry {
  x: (index: number) => number;
  y: (value: number) => number;
  /** One path per line, broken where a value is missing. */
  paths: string[];
  /** Per line the days its path passes through: all of them unless they outnumber the pixels. */
  drawn: number[][];
  /** The fill under the first line, broken the same way. */
  area: string;
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export interface GeometryInput {
  width: number;
  height: number;
  shape: ChartShape;
  days: number;
  lines: readonly (readonly (number | null)[])[];
  axis: Axis;
  /** Ranks: the smallest value at the top. */
  downwards?: boolean;
}

type Point = [number, number | null];

export function line_geometry({ width, height, shape, days, lines, axis, downwards = false }: GeometryInput): LineGeometry {
  const { margin } = shape;
  const [left, right, top, bottom] = [margin.left, width - margin.right, margin.top, height - margin.bottom];
  const x_scale = scaleLinear().domain([0, Math.max(1, days - 1)]).range([left, right]);
  // Clamped: a value past the axis's ceiling is drawn at its edge, not outside the chart.
  const y_scale = (downwards ? scaleLinear().domain([1, axis.end]).range([top, bottom]) : scaleLinear().domain([0, axis.end]).range([bottom, top])).clamp(true);
  const x = (index: number) => x_scale(index);
  const y = (value: number) => y_scale(value);
  const columns = right - left;
  const points = (values: readonly (number | null)[], days_drawn: readonly number[]): Point[] =>
    days_drawn.map((index) => {
      const value = values[index] ?? null;
      return [x(index), value === null ? null : y(value)];
    });
  const known = (point: Point) => point[1] !== null;
  // Monotone along the days: the curve never swings past the values it joins.
  const draw_line = line<Point>()
    .defined(known)
    .x((point) => point[0])
    .y((point) => point[1] ?? 0)
    .curve(curveMonotoneX);
  const draw_area = area<Point>()
    .defined(known)
    .x((point) => point[0])
    .y0(bottom)
    .y1((point) => point[1] ?? 0)
    .curve(curveMonotoneX);
  const drawn = lines.map((values) => thinned_days(values, columns));
  const first = lines[0];
  return {
    x,
    y,
    paths: lines.map((values, index) => draw_line(points(values, drawn[index] ?? [])) ?? ""),
    drawn,
    area: first ? (draw_area(points(first, drawn[0] ?? [])) ?? "") : "",
    left,
    right,
    top,
    bottom,
  };
}
