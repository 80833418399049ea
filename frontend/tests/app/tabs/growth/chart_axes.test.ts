import { describe, expect, it } from "vitest";
import { chart_height, date_labels, INDEX_CEILING, INDEX_CHART, index_axis, RANK_CEILING, RANK_CHART, rank_axis } from "../../../../src/app/tabs/growth/chart_axes";
import { line_geometry } from "../../../../src/app/tabs/growth/line_chart_geometry";
import { index_to_mean } from "../../../../src/lib/store_data/growth";

describe("the index axis", () => {
  it("draws daily values 10, 20 and 30 as 50, 100 and 150 on an axis to 150 in steps of 50", () => {
    const index = index_to_mean([10, 20, 30]);
    expect(index).toEqual([50, 100, 150]);
    expect(index_axis(index)).toEqual({ end: 150, step: 50, ticks: [0, 50, 100, 150] });
  });

  it.each<[string, (number | null)[], { end: number; step: number }]>([
    ["a flat line still reaches 150", [100, 100], { end: 150, step: 50 }],
    ["up to 200 in steps of 50", [180], { end: 200, step: 50 }],
    ["up to 400 in steps of 100", [201], { end: 300, step: 100 }],
    ["420 in steps of 200, to 600", [420, null], { end: 600, step: 200 }],
    ["above 800 a quarter rounded up to a hundred", [1010], { end: 1200, step: 300 }],
  ])("%s", (_case, values, expected) => {
    expect(index_axis(values)).toMatchObject(expected);
  });

  it.each<[string, number]>([
    ["an index of 1e308", 1e308],
    ["the largest double", Number.MAX_VALUE],
  ])("%s ends the axis at its ceiling with a few ticks", (_case, value) => {
    const axis = index_axis([100, value]);
    expect(axis.end).toBe(INDEX_CEILING);
    expect(axis.ticks.length).toBeLessThanOrEqual(24);
    expect(axis.ticks.every(Number.isFinite)).toBe(true);
  });
});

describe("the rank axis", () => {
  it.each<[string, (number | null)[], number[]]>([
    ["ranks 4, 12 and 61 reach 75 in steps of 25", [4, 12, 61], [1, 25, 50, 75]],
    ["ranks 3 and 7 keep a top-10 axis in steps of 3", [3, 7, null], [1, 3, 6, 9]],
    ["exactly 10", [10], [1, 3, 6, 9]],
    ["up to 50 in steps of 10", [11], [1, 10, 20]],
    ["50 itself", [50], [1, 10, 20, 30, 40, 50]],
    ["up to 100 in steps of 25", [100], [1, 25, 50, 75, 100]],
    ["beyond 100 in steps of 50", [101], [1, 50, 100, 150]],
    ["no rank at all", [null], [1, 3, 6, 9]],
  ])("%s", (_case, ranks, ticks) => {
    expect(rank_axis(ranks).ticks).toEqual(ticks);
  });

  // Damaged ranks once froze the page building billions of ticks.
  it.each<[string, number]>([
    ["a rank of 1e308", 1e308],
    ["a rank of 2^63", 2 ** 63],
    ["the largest double", Number.MAX_VALUE],
  ])("%s ends the axis at its ceiling with a bounded tick count", (_case, rank) => {
    const axis = rank_axis([3, rank]);
    expect(axis.end).toBe(RANK_CEILING);
    expect(axis.ticks.length).toBeLessThanOrEqual(24);
    expect(axis.ticks.at(-1)).toBe(RANK_CEILING);
  });

  it("ends at 10 for small ranks and at the rounded worst rank otherwise", () => {
    expect(rank_axis([3, 7]).end).toBe(10);
    expect(rank_axis([4, 12, 61]).end).toBe(75);
  });
});

describe("chart sizes", () => {
  it.each<[number, number, number]>([
    [400, 180, 170],
    [700, 210, 196],
    [1200, 260, 230],
  ])("a width of %s gives heights %s (index) and %s (ranks)", (width, index, ranks) => {
    expect(chart_height(INDEX_CHART, width)).toBe(index);
    expect(chart_height(RANK_CHART, width)).toBe(ranks);
  });
});

describe("date labels", () => {
  it("spreads one label per 110 pixels over the days, first to the left and last to the right", () => {
    expect(date_labels(28, 450)).toEqual([
      { index: 0, anchor: "start" },
      { index: 9, anchor: "middle" },
      { index: 18, anchor: "middle" },
      { index: 27, anchor: "end" },
    ]);
  });

  it.each<[string, number, number, number[]]>([
    ["at least two on a narrow chart", 10, 50, [0, 9]],
    ["never more than the days", 3, 1000, [0, 1, 2]],
    ["each day once when rounding meets", 4, 660, [0, 1, 2, 3]],
    ["two days", 2, 800, [0, 1]],
  ])("%s", (_case, days, width, indexes) => {
    expect(date_labels(days, width).map((label) => label.index)).toEqual(indexes);
  });
});

describe("chart geometry", () => {
  const frame = { width: 464, height: 200, shape: INDEX_CHART, days: 5 };

  it("spreads the days across the inner frame and breaks a line at a missing value", () => {
    const geometry = line_geometry({ ...frame, lines: [[100, 100, null, 100, 100]], axis: index_axis([100]) });
    expect([geometry.x(0), geometry.x(4)]).toEqual([46, 446]);
    expect([geometry.y(0), geometry.y(150)]).toEqual([174, 14]);
    expect(geometry.paths[0]?.match(/M/g)).toHaveLength(2);
  });

  it("puts rank 1 at the top and the axis end at the bottom", () => {
    const geometry = line_geometry({ ...frame, shape: RANK_CHART, lines: [[4, 12]], axis: rank_axis([4, 12]), downwards: true });
    expect([geometry.y(1), geometry.y(20)]).toEqual([12, 174]);
  });

  it("draws a value past the axis's ceiling at the chart's edge", () => {
    const geometry = line_geometry({ ...frame, lines: [[100, 1e308]], axis: index_axis([100, 1e308]) });
    expect(geometry.y(1e308)).toBe(14);
  });
});
