import { describe, expect, it } from "vitest";
import { nearest_index, sparkline_geometry, step_hover } from "../../src/ui/sparkline_geometry";

const FRAME = { width: 200, height: 60 };

/** The y of every point and control point of a path made of absolute commands. */
function path_ys(path: string): number[] {
  const numbers = path.match(/-?\d+(\.\d+)?(e-?\d+)?/g)!.map(Number);
  return numbers.filter((_, index) => index % 2 === 1);
}

describe("sparkline_geometry: the vertical scale", () => {
  it.each<[string, number[], number | null, number]>([
    ["the largest value with head-room", [1, 4, 2], null, 4 * 1.08],
    ["a threshold above the values, with room over it", [0.004, 0.006], 0.0109, 0.0109 * 1.25 * 1.08],
    ["values above the threshold's room", [0.02, 0.03], 0.0109, 0.03 * 1.08],
    ["an all-zero series gets a scale of 1", [0, 0, 0], null, 1],
    ["a zero series with a zero threshold", [0, 0], 0, 1],
  ])("tops out at %s", (_, values, threshold, top) => {
    const geometry = sparkline_geometry(values, { ...FRAME, threshold });
    expect(geometry?.top).toBeCloseTo(top, 12);
  });

  it.each<[string, boolean, number]>([
    ["full size", false, 4],
    ["compact", true, 2],
  ])("draws 0 at the bottom and the top value at the top, inside a padding (%s)", (_, compact, padding) => {
    const geometry = sparkline_geometry([3, 5], { ...FRAME, compact })!;
    expect(geometry.y(0)).toBe(FRAME.height - padding);
    expect(geometry.y(geometry.top)).toBe(padding);
  });

  it("puts the threshold line at the threshold's height, and none without one", () => {
    const geometry = sparkline_geometry([1, 2], { ...FRAME, threshold: 2 })!;
    expect(geometry.thresholdY).toBe(geometry.y(2));
    expect(sparkline_geometry([1, 2], FRAME)!.thresholdY).toBeNull();
  });
});

describe("sparkline_geometry: the horizontal axis", () => {
  it("spreads the values across the width, first at the left edge, last at the right", () => {
    const geometry = sparkline_geometry([1, 2, 3, 4, 5], FRAME)!;
    expect([0, 1, 2, 3, 4].map(geometry.x)).toEqual([0, 50, 100, 150, 200]);
  });

  it("puts a single value in the middle and still draws it", () => {
    const geometry = sparkline_geometry([7], FRAME)!;
    expect(geometry.x(0)).toBe(100);
    expect(geometry.line).toMatch(/^M100,/);
  });

  it("draws nothing without values", () => {
    expect(sparkline_geometry([], FRAME)).toBeNull();
  });
});

describe("the monotone curve", () => {
  // Control points of each cubic segment stay between the two points it joins: no overshoot.
  it("never leaves the range of the points it joins", () => {
    const values = [0, 10, 10, 0, 5, 5, 9];
    const geometry = sparkline_geometry(values, FRAME)!;
    const ys = path_ys(geometry.line);
    expect(Math.min(...ys)).toBeGreaterThanOrEqual(geometry.y(10) - 1e-9);
    expect(Math.max(...ys)).toBeLessThanOrEqual(geometry.y(0) + 1e-9);
  });

  it("fills the area down to the zero line, not to the edge of the box", () => {
    const geometry = sparkline_geometry([2, 4], FRAME)!;
    expect(Math.max(...path_ys(geometry.area))).toBe(geometry.y(0));
  });
});

describe("hovering", () => {
  it.each<[number, number, number]>([
    [0, 5, 0],
    [24, 5, 0],
    [26, 5, 1],
    [199, 5, 4],
    [-30, 5, 0],
    [400, 5, 4],
    [150, 1, 0],
  ])("the pointer at %d over %d values picks index %d", (position, count, index) => {
    expect(nearest_index(position, 200, count)).toBe(index);
  });

  it.each<[number | null, "ArrowRight" | "ArrowLeft", number]>([
    [null, "ArrowRight", 0],
    [null, "ArrowLeft", 4],
    [1, "ArrowRight", 2],
    [1, "ArrowLeft", 0],
    [4, "ArrowRight", 4],
    [0, "ArrowLeft", 0],
  ])("from %s, %s goes to %d", (current, key, next) => {
    expect(step_hover(current, key, 5)).toBe(next);
  });
});

describe("a series longer than the chart is wide", () => {
  /** The points a path of absolute commands runs through: its start and each cubic's end (to three decimals). */
  function path_points(path: string): [number, number][] {
    return [...path.matchAll(/[MCL]([^MCLZ]+)/g)].map((command) => {
      const numbers = command[1]!.split(/[ ,]/).filter(Boolean).map(Number);
      return [numbers.at(-2)!, numbers.at(-1)!];
    });
  }

  // 5,000 days of a low rate, with one day's spike and one day's drop to zero somewhere inside.
  const days = Array.from({ length: 5_000 }, (_, day) => (day === 3_217 ? 0.05 : day === 1_234 ? 0 : 0.004 + (day % 7) * 0.0001));

  it.each([200, 57.5, 1])("draws at most two points a pixel across %d pixels, the spike and the drop among them", (width) => {
    const geometry = sparkline_geometry(days, { width, height: 60 })!;
    const points = path_points(geometry.line);
    expect(points.length).toBeLessThanOrEqual(Math.max(2, 2 * width));
    expect(points[0]![0]).toBe(0);
    expect(points.at(-1)![0]).toBeCloseTo(width, 2);
    if (width > 1) {
      expect(Math.min(...points.map(([, y]) => y))).toBeCloseTo(geometry.y(0.05), 2);
      expect(Math.max(...points.map(([, y]) => y))).toBeCloseTo(geometry.y(0), 2);
    }
    // Left to right, so the monotone curve keeps its shape.
    expect(points.every(([x], at) => at === 0 || x > points[at - 1]![0])).toBe(true);
  });

  it("keeps every point of a series that fits", () => {
    expect(path_points(sparkline_geometry(days.slice(0, 400), FRAME)!.line)).toHaveLength(400);
  });
});
