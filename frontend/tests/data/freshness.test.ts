import { describe, expect, it } from "vitest";
import { is_stale, max_age_ms } from "../../src/data/freshness";

const NOW = Date.parse("2026-03-01T12:00:00Z");
const MINUTE = 60_000;

/** The time text of a read `ms` before now, as the read cache writes it. */
const ago = (ms: number) => new Date(NOW - ms).toISOString();

describe("freshness of a saved answer", () => {
  it.each<[string, number]>([
    ["portfolio.status", 5],
    ["apple.status", 5],
    ["play.status", 5],
    ["apple.testflight_status", 5],
    ["reviews.list", 15],
    ["catalog.diff", 30],
    ["apple.ppo_status", 30],
    ["scan", 30],
    ["art.live", 360],
    ["health", 360],
    ["health.issue", 360],
    ["aso.audit", 360],
    ["reviews.drafts", 30],
    ["store_apps.list", 30],
  ])("keeps %s fresh for %i minutes and no longer", (method, minutes) => {
    expect(max_age_ms(method)).toBe(minutes * MINUTE);
    expect(is_stale(ago(minutes * MINUTE - 1), method, NOW)).toBe(false);
    expect(is_stale(ago(minutes * MINUTE), method, NOW)).toBe(true);
  });

  it.each<[string, string | null | undefined]>([
    ["no time", undefined],
    ["a null time", null],
    ["an empty time", ""],
    ["a time that is no date", "yesterday-ish"],
  ])("counts an answer with %s as stale", (_case, at) => {
    expect(is_stale(at, "health", NOW)).toBe(true);
  });

  it("reads times with an offset as the same instant", () => {
    expect(is_stale("2026-03-01T14:56:00+03:00", "apple.status", NOW)).toBe(false);
  });
});
