// A chart of more days than pixel columns draws a few days per column and keeps the line's shape:
// its ends, every column's extremes and every break for a missing day.
import { describe, expect, it } from "vitest";
import { thinned_days } from "../../../../src/app/tabs/growth/thinned_days";

const wave = (days: number) => Array.from({ length: days }, (_, day) => Math.round(100 * Math.sin(day / 7)));

describe("the days a chart draws", () => {
  it("draws every day when they fit the columns", () => {
    expect(thinned_days([3, null, 5, 4], 2)).toEqual([0, 1, 2, 3]);
  });

  it("draws a few days per column of thousands, keeping the ends and each column's extremes", () => {
    const values = wave(5_000);
    const days = thinned_days(values, 600);
    expect(days.length).toBeLessThanOrEqual(600 * 4);
    expect(days[0]).toBe(0);
    expect(days.at(-1)).toBe(4_999);
    expect(days).toEqual([...days].sort((a, b) => a - b));
    const drawn = days.map((day) => values[day] as number);
    expect(Math.max(...drawn)).toBe(Math.max(...values));
    expect(Math.min(...drawn)).toBe(Math.min(...values));
  });

  it("keeps a spike and a missing day inside one column", () => {
    const values: (number | null)[] = Array.from({ length: 1_000 }, () => 10);
    values[503] = 900;
    values[706] = null;
    const days = thinned_days(values, 10);
    expect(days).toContain(503);
    expect(days).toContain(706);
    expect(days.length).toBeLessThanOrEqual(10 * 4);
  });
});
