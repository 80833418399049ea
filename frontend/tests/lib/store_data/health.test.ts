import { describe, expect, it } from "vitest";
import { health_series, health_tone, PLAY_THRESHOLDS, type HealthRow } from "../../../src/lib/store_data/health";

const CRASH = "userPerceivedCrashRate";
const ANR = "userPerceivedAnrRate";
const CRASH_28D = "userPerceivedCrashRate28dUserWeighted";
const ANR_28D = "userPerceivedAnrRate28dUserWeighted";

describe("health_tone", () => {
  it.each<[number | null | undefined, string]>([
    [undefined, "neutral"],
    [null, "neutral"],
    [Number.NaN, "neutral"],
    [0.0109, "bad"],
    [0.02, "bad"],
    [0.00872, "warn"],
    [0.0087, "ok"],
    [0, "ok"],
  ])("crash rate %s is %s", (value, tone) => {
    expect(health_tone(value, PLAY_THRESHOLDS.crashRate)).toBe(tone);
  });

  // Each value is 80 % of its threshold written as a decimal, as a read gives it.
  it.each<[keyof typeof PLAY_THRESHOLDS, number, number]>([
    ["crashRate", 0.00872, 0.00871],
    ["anrRate", 0.00376, 0.00375],
    ["deviceCrashRate", 0.064, 0.0639],
  ])("%s warns from exactly 80 percent of its threshold (%s), not below it (%s)", (rate, at, under) => {
    expect(health_tone(at, PLAY_THRESHOLDS[rate])).toBe("warn");
    expect(health_tone(under, PLAY_THRESHOLDS[rate])).toBe("ok");
  });
});

describe("health_series", () => {
  const rows: HealthRow[] = [
    { date: "2026-05-03", values: { [CRASH]: 0.004, [ANR]: 0.001 } },
    { date: "2026-05-01", values: { [CRASH]: 0.002, [CRASH_28D]: 0.0095 } },
    { date: "2026-05-02", values: { [CRASH]: 0.003, [CRASH_28D]: 0.0091 } },
    { date: "2026-05-02", dims: { deviceModel: "samsung a12" }, values: { [CRASH]: 0.5, [CRASH_28D]: 0.5 } },
  ];

  it("keeps the daily rows in date order and takes the newest 28-day value, not the daily one", () => {
    expect(health_series(rows, CRASH, PLAY_THRESHOLDS.crashRate)).toEqual({
      dates: ["2026-05-01", "2026-05-02", "2026-05-03"],
      values: [0.002, 0.003, 0.004],
      current: 0.0091,
      threshold: 0.0109,
      tone: "warn",
    });
  });

  it("reads one answer once per metric: thousands of days are not read again at each redraw", () => {
    let reads = 0;
    const day = { date: "2026-05-01", values: { [CRASH]: 0.002 } };
    const counted = Array.from({ length: 5_000 }, () => ({
      get date() {
        reads += 1;
        return day.date;
      },
      values: day.values,
    }));
    const first = health_series(counted, CRASH, PLAY_THRESHOLDS.crashRate);
    const after_one = reads;
    expect(health_series(counted, CRASH, PLAY_THRESHOLDS.crashRate)).toBe(first);
    expect(reads).toBe(after_one);
    // Another metric or another answer is its own series.
    expect(health_series(counted, ANR, PLAY_THRESHOLDS.anrRate).dates).toEqual([]);
    expect(health_series([...counted], CRASH, PLAY_THRESHOLDS.crashRate)).not.toBe(first);
    expect(health_series([...counted], CRASH, PLAY_THRESHOLDS.crashRate)).toEqual(first);
  });

  it("reads the ANR metric's own 28-day form and drops rows without the metric", () => {
    const anr: HealthRow[] = [
      { date: "2026-05-01", values: { [ANR]: 0.003, [ANR_28D]: 0.0049 } },
      { date: "2026-05-02", values: { [ANR]: 0.002, [CRASH_28D]: 0.02 } },
      { date: "2026-05-03", values: { [CRASH]: 0.01, [ANR_28D]: 0.001 } },
    ];
    expect(health_series(anr, ANR, PLAY_THRESHOLDS.anrRate)).toMatchObject({
      dates: ["2026-05-01", "2026-05-02"],
      current: 0.0049,
      tone: "bad",
    });
  });

  it("falls back to the last daily value when no row has the 28-day value", () => {
    const daily: HealthRow[] = [
      { date: "2026-05-02", values: { [CRASH]: 0.012 } },
      { date: "2026-05-01", values: { [CRASH]: 0.001 } },
    ];
    expect(health_series(daily, CRASH, PLAY_THRESHOLDS.crashRate)).toMatchObject({ current: 0.012, tone: "bad" });
  });

  it.each([
    ["no rows", []],
    ["a failed read", { error: "Play Developer Reporting API has not been used" }],
    ["only per-device rows", [{ date: "2026-05-01", dims: { deviceModel: "pixel" }, values: { [CRASH]: 0.2 } }]],
    // Damaged answers: rows without values, rows that are no rows, and no list at all.
    ["rows without values", [{ date: "2026-05-01" }, { date: "2026-05-02", values: null }, { values: { [CRASH]: 0.2 } }, 5, null]],
    ["rows whose values are text", [{ date: "2026-05-01", values: { [CRASH]: "0.2" } }]],
    ["a text in place of the rows", "rows"],
  ])("%s gives an empty series", (_case, input) => {
    expect(health_series(input, CRASH, 0.0109)).toEqual({
      dates: [],
      values: [],
      current: null,
      threshold: 0.0109,
      tone: "neutral",
    });
  });
});
