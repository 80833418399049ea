import { describe, expect, it } from "vitest";
import { gap, kept_quota, QUOTA_WINDOW_MS, retry_wait, type QuotaRecord } from "../../src/data/read_pacing";

const NOW = 1_700_000_000_000;
const PACING = { spacingMs: 250, reserve: 100, slowBelow: 0.2, pauseMs: 600_000 };

function report(remaining: number, limit = 3600, age = 0): QuotaRecord {
  return { limit, remaining, at: NOW - age };
}

describe("gap", () => {
  it.each<[string, QuotaRecord | undefined, number]>([
    ["no report: the spacing", undefined, 250],
    ["the whole allowance left", report(3600), 250],
    ["exactly a fifth left is not yet below it", report(720), 250],
    ["just below a fifth: the rest above the reserve spread over an hour", report(719), 5816],
    ["500 of 3600", report(500), 9000],
    ["one request above the reserve: one an hour", report(101), 3_600_000],
    ["at the reserve: the pause", report(100), 600_000],
    ["nothing left: the pause", report(0), 600_000],
    ["a spread shorter than the spacing keeps the spacing", report(15_000, 100_000), 250],
    ["a report just under an hour old still counts", report(500, 3600, QUOTA_WINDOW_MS - 1), 9000],
    ["a report an hour old is ignored", report(100, 3600, QUOTA_WINDOW_MS), 250],
  ])("%s", (_case, record, expected) => {
    expect(gap(record, NOW, PACING)).toBe(expected);
  });
});

describe("kept_quota", () => {
  it.each<[string, QuotaRecord | undefined, number, QuotaRecord]>([
    ["the first report is kept with the time now", undefined, 900, report(900)],
    ["a recent report with fewer left wins over a late answer", report(500, 3600, 1000), 900, report(500, 3600, 1000)],
    ["a report with fewer left replaces the recent one", report(900, 3600, 1000), 500, report(500)],
    ["a report with as many left renews the time", report(900, 3600, 1000), 900, report(900)],
    ["an hour-old report gives way to any new one", report(500, 3600, QUOTA_WINDOW_MS), 900, report(900)],
  ])("%s", (_case, existing, remaining, expected) => {
    expect(kept_quota(existing, { limit: 3600, remaining }, NOW)).toStrictEqual(expected);
  });
});

describe("retry_wait", () => {
  const BACKOFF = { backoffBaseMs: 5000, backoffMaxMs: 300_000 };
  const ALMOST_ONE = 1 - 2 ** -40;

  it.each([
    // attempts so far, random, wait
    [1, 0, 2500],
    [1, 0.5, 3750],
    [1, ALMOST_ONE, 5000],
    [2, 0, 5000],
    [2, ALMOST_ONE, 10_000],
    [3, 0, 10_000],
    [3, ALMOST_ONE, 20_000],
    [6, ALMOST_ONE, 160_000],
    [7, 0, 150_000], // 320 s capped to 300 s
    [7, ALMOST_ONE, 300_000],
    [30, ALMOST_ONE, 300_000],
  ])("after %i runs with random %d waits %i ms", (attempts, random, expected) => {
    expect(retry_wait(attempts, random, BACKOFF)).toBe(expected);
  });
});
