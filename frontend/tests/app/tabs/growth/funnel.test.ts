import { describe, expect, it } from "vitest";
import { effect_rows } from "../../../../src/app/tabs/growth/effects";
import { conversion_points, funnel_figures, series_change } from "../../../../src/app/tabs/growth/funnel";
import type { GrowthEffect } from "../../../../src/app/tabs/growth/growth_data";

describe("the change of a series, last half against first half", () => {
  it.each<[string, (number | null)[], number | null]>([
    // Seven days compare the first three with the last three; the middle day is left out.
    ["seven days", [10, 10, 10, 999, 20, 20, 20], 100],
    ["a fall, rounded to one decimal", [30, 0, 0, 10], -66.7],
    ["a missing day counts as nothing", [10, null, 15, 15], 200],
    ["one day cannot be compared", [40], null],
    ["a first half of nothing", [0, 0, 5, 5], null],
    ["no days", [], null],
  ])("%s", (_case, values, expected) => {
    expect(series_change(values)).toBe(expected);
  });
});

describe("the conversion change in points", () => {
  it.each<[string, (number | null)[], (number | null)[], number | null]>([
    ["from 4 % to 5 %", [1000, 1000], [40, 50], 1],
    ["halves of three days around a middle day", [100, 100, 100, 7, 100, 100, 100], [1, 1, 1, 7, 2, 2, 3], 1.3],
    ["a first-half reach of zero", [0, 0, 500, 500], [0, 0, 10, 10], null],
    ["a last-half reach of zero", [500, 500, 0, 0], [10, 10, 0, 0], null],
    ["one day", [100], [5], null],
  ])("%s", (_case, reach, installs, expected) => {
    expect(conversion_points(reach, installs)).toBe(expected);
  });
});

describe("the store funnel", () => {
  it("sums the window and compares its halves", () => {
    expect(funnel_figures({ reach: [1000, 800, 1200, 1000], installs: [40, 40, 60, 60] })).toEqual({
      half: 2,
      reach: 4000,
      installs: 200,
      conversion: 0.05,
      reachChange: 22.2,
      installsChange: 50,
      conversionPoints: 1,
    });
  });

  it("gives one day no change and zero reach no conversion", () => {
    expect(funnel_figures({ reach: [0], installs: [3] })).toEqual({
      half: 0,
      reach: 0,
      installs: 3,
      conversion: null,
      reachChange: null,
      installsChange: null,
      conversionPoints: null,
    });
  });
});

describe("a funnel over damaged days", () => {
  it("shows sums that overflow and the changes drawn from them as unknown, never as infinite", () => {
    expect(funnel_figures({ reach: [1e308, 1e308, 1e308, 1e308], installs: [1, 1, 1e308, 1e308] })).toEqual({
      half: 2,
      reach: null,
      installs: null,
      conversion: null,
      reachChange: null,
      installsChange: null,
      conversionPoints: null,
    });
    expect(series_change([1e-320, 0, 1, 1])).toBeNull();
  });
});

describe("the listing changes beside their conversion", () => {
  const effect = (store: string, date: string, before: number | null, after: number | null, files: string[] = []): GrowthEffect => ({
    store,
    event: { date, subject: `change on ${date}`, commit: date, files },
    before: { conversion: before },
    after: { conversion: after },
  });

  it("keeps the store's last eight, newest first, with the first three files and the relative change", () => {
    const effects = [
      effect("apple", "2026-05-01", 0.04, 0.05, ["a", "b", "c", "d"]),
      effect("play", "2026-05-20", 0.04, 0.05),
      ...Array.from({ length: 8 }, (_, day) => effect("apple", `2026-05-${String(day + 10)}`, 0.05, 0.04)),
    ];
    const rows = effect_rows(effects, "apple");
    expect(rows.map((row) => row.effect.event.date)).toEqual(["2026-05-17", "2026-05-16", "2026-05-15", "2026-05-14", "2026-05-13", "2026-05-12", "2026-05-11", "2026-05-10"]);
    expect(rows[0]?.difference).toBe(-20);
    expect(effect_rows(effects.slice(0, 1), "apple")).toEqual([{ effect: effects[0], files: ["a", "b", "c"], difference: 25 }]);
  });

  it.each<[number | null, number | null, number | null]>([
    [0.03, 0.031, 3.3],
    [0, 0.05, null],
    [null, 0.05, null],
    [0.05, null, null],
  ])("conversion %s → %s differs by %s %%", (before, after, expected) => {
    expect(effect_rows([effect("play", "2026-05-01", before, after)], "play")[0]?.difference).toBe(expected);
  });
});
