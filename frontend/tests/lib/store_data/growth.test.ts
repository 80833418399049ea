import { describe, expect, it } from "vitest";
import { change_pct, growth_series, index_to_mean, type GrowthData } from "../../../src/lib/store_data/growth";

const event = (date: string, commit: string) => ({ date, subject: `change ${commit}`, commit });

const DATA: GrowthData = {
  series: {
    apple: [
      { date: "2026-05-01", impressions: 1000, downloads: 40 },
      { date: "2026-05-02", impressions: 0, downloads: 3 },
      { date: "2026-05-03", impressions: 800, downloads: 40 },
    ],
    play: [
      { date: "2026-05-02", visitors: 500, acquisitions: 25 },
      { date: "2026-05-03", visitors: 400, acquisitions: null },
    ],
  },
  effects: [
    { store: "apple", event: event("2026-04-30", "before") },
    { store: "apple", event: event("2026-05-01", "first") },
    { store: "play", event: event("2026-05-02", "other-store") },
    { store: "apple", event: event("2026-05-02", "first") },
    { store: "apple", event: event("2026-05-03", "last") },
    { store: "apple", event: event("2026-05-04", "after") },
  ],
};

describe("growth_series", () => {
  it("takes impressions and downloads on the App Store, with conversion and the events in the window", () => {
    expect(growth_series(DATA, "apple")).toEqual({
      dates: ["2026-05-01", "2026-05-02", "2026-05-03"],
      reach: [1000, 0, 800],
      installs: [40, 3, 40],
      conversion: [0.04, null, 0.05],
      events: [event("2026-05-01", "first"), event("2026-05-03", "last")],
    });
  });

  it("takes visitors and acquisitions on Google Play", () => {
    expect(growth_series(DATA, "play")).toEqual({
      dates: ["2026-05-02", "2026-05-03"],
      reach: [500, 400],
      installs: [25, null],
      conversion: [0.05, null],
      events: [event("2026-05-02", "other-store")],
    });
  });

  it.each([
    ["a failed read", { error: "no snapshots" }],
    ["a store without a series", { effects: DATA.effects ?? [] }],
  ])("%s gives an empty window without events", (_case, data) => {
    expect(growth_series(data, "apple")).toEqual({ dates: [], reach: [], installs: [], conversion: [], events: [] });
  });
});

describe("index_to_mean", () => {
  it.each<[string, (number | null | undefined)[], (number | null)[]]>([
    ["values around their mean", [50, 150, 100], [50, 150, 100]],
    ["missing values stay missing and leave the mean alone", [50, null, 150, Number.NaN, undefined], [50, null, 150, null, null]],
    ["a mean of zero", [0, 0], [null, null]],
    ["nothing finite", [null, Number.POSITIVE_INFINITY], [null, null]],
    ["days that overflow the mean", [1e308, 1e308], [null, null]],
    ["no values", [], []],
  ])("%s", (_case, values, expected) => {
    expect(index_to_mean(values)).toEqual(expected);
  });
});

describe("change_pct", () => {
  it.each<[number | null | undefined, number | null | undefined, number | null]>([
    [200, 250, 25],
    [200, 150, -25],
    [0, 10, null],
    [null, 10, null],
    [10, null, null],
    [10, undefined, null],
    // A base so near zero that the change overflows reads like a zero base.
    [5e-324, 1, null],
    [1, Number.POSITIVE_INFINITY, null],
  ])("%s → %s is %s", (before, after, expected) => {
    expect(change_pct(before, after)).toBe(expected);
  });
});
