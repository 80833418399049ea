import { describe, expect, it } from "vitest";
import { offered_stores, says_no_snapshots, needs_play_bucket } from "../../../../src/app/tabs/growth/analytics_view";
import { coverage_gaps, keyword_field_tile, rank_lines, rank_move_text, rank_move_tone, ranked_count } from "../../../../src/app/tabs/growth/aso_view";
import type { AsoAudit, PpoTest } from "../../../../src/app/tabs/growth/growth_data";
import {
  create_args,
  editable_test,
  is_running,
  owner_action,
  state_label,
  state_tone,
  toggle_variant,
  traffic_percent,
} from "../../../../src/app/tabs/growth/ppo_rules";

const test = (name: string, state: string, startDate: string | null = null, endDate: string | null = null): PpoTest => ({ id: name, name, state, startDate, endDate });

describe("product page tests", () => {
  it.each<[string, PpoTest, boolean, "start" | "stop" | null]>([
    ["started and not ended", test("a", "ACCEPTED", "2026-05-01"), true, "stop"],
    ["not started", test("b", "READY_FOR_REVIEW"), false, "start"],
    ["ended with an end date", test("c", "ACCEPTED", "2026-05-01", "2026-05-20"), false, "start"],
    ["completed", test("d", "COMPLETED", "2026-05-01"), false, null],
    ["stopped: it cannot be restarted", test("e", "STOPPED", "2026-05-01"), false, null],
  ])("%s", (_case, entry, running, action) => {
    expect(is_running(entry)).toBe(running);
    expect(owner_action(entry)).toBe(action);
  });

  it("takes uploads into the first test that neither runs nor ended", () => {
    const tests = [test("done", "COMPLETED", "2026-04-01", "2026-04-20"), test("live", "ACCEPTED", "2026-05-01"), test("draft", "PREPARE_FOR_SUBMISSION"), test("later", "READY_FOR_REVIEW")];
    expect(editable_test(tests)?.name).toBe("draft");
    expect(editable_test(tests.slice(0, 2))).toBeNull();
  });

  it.each([
    ["REJECTED", "bad", "rejected"],
    ["COMPLETED", "neutral", "completed"],
    ["STOPPED", "neutral", "stopped"],
    ["WAITING_FOR_REVIEW", "warn", "waiting for review"],
    ["IN_REVIEW", "warn", "in review"],
    ["ACCEPTED", "ok", "accepted"],
    ["APPROVED", "ok", "approved"],
    ["READY_FOR_REVIEW", "info", "ready for review"],
  ])("%s is shown %s as %s", (state, tone, label) => {
    expect(state_tone(state)).toBe(tone);
    expect(state_label(state)).toBe(label);
  });

  it("never chooses a fourth variant, and a press on a chosen one lets it go", () => {
    let chosen = ["a"];
    for (const id of ["b", "c", "d"]) chosen = toggle_variant(chosen, id);
    expect(chosen).toEqual(["a", "b", "c"]);
    expect(toggle_variant(chosen, "a")).toEqual(["b", "c"]);
    expect(toggle_variant(["a"], "a")).toEqual([]);
  });

  it.each<[string, number]>([
    ["30", 30],
    [" 1 ", 1],
    ["100", 100],
    ["", 30],
    ["0", 30],
    ["101", 30],
    ["12.5", 30],
    ["-5", 30],
    ["ten", 30],
  ])("a traffic entry of %j sends %s %%", (text, percent) => {
    expect(traffic_percent(text)).toBe(percent);
  });

  it("sends the chosen variants joined by commas", () => {
    expect(create_args(["a", "c"], "")).toEqual({ variants: "a,c", traffic: 30 });
  });
});

describe("the ASO audit", () => {
  const AUDIT: AsoAudit = {
    keywordField: { errors: 0, warnings: 2 },
    ranks: {
      snapshots: 3,
      dates: ["2026-05-01", "2026-05-08", "2026-05-15"],
      rows: [
        { keyword: "late", storefront: "US", rank: null, arrow: "lost" },
        { keyword: "far", storefront: "DE", rank: 61, change: -9, arrow: "↓" },
        { keyword: "top", storefront: "US", rank: 4, change: 0, arrow: "=" },
        { keyword: "mid", storefront: "US", rank: 12, change: 3, arrow: "↑" },
        { keyword: "top", storefront: "DE", rank: 30, arrow: "new" },
      ],
      series: [
        { keyword: "top", storefront: "DE", ranks: [null, null, 30] },
        { keyword: "top", storefront: "US", ranks: [6, 5, 4] },
        { keyword: "mid", storefront: "US", ranks: [15, null, 12] },
      ],
    },
    competitors: { date: "2026-05-10", gaps: [{ gaps: 4 }, { gaps: 2 }, {}] },
  };

  it("draws the three best-ranked keywords from their own storefront's series", () => {
    expect(rank_lines(AUDIT)).toEqual([
      { keyword: "top", storefront: "US", ranks: [6, 5, 4] },
      { keyword: "mid", storefront: "US", ranks: [15, null, 12] },
      { keyword: "top", storefront: "DE", ranks: [null, null, 30] },
    ]);
  });

  it.each<[string, AsoAudit]>([
    ["one rank date", { ranks: { ...AUDIT.ranks, dates: ["2026-05-15"] } }],
    ["no ranked keyword", { ranks: { ...AUDIT.ranks, rows: [{ keyword: "late", storefront: "US", rank: null }] } }],
    ["only damaged ranks", { ranks: { ...AUDIT.ranks, rows: [{ keyword: "x", storefront: "US", rank: 1e308 }, { keyword: "y", storefront: "US", rank: 0 }] } }],
  ])("draws no rank chart with %s", (_case, audit) => {
    expect(rank_lines(audit)).toEqual([]);
  });

  it.each<[string, AsoAudit, { kind: string; count: number; tone: string }]>([
    ["errors come first", { keywordField: { errors: 1, warnings: 3 } }, { kind: "errors", count: 1, tone: "bad" }],
    ["warnings", { keywordField: { errors: 0, warnings: 2 } }, { kind: "warnings", count: 2, tone: "warn" }],
    ["a clean field", {}, { kind: "warnings", count: 0, tone: "ok" }],
  ])("keyword field tile: %s", (_case, audit, tile) => {
    expect(keyword_field_tile(audit)).toEqual(tile);
  });

  it("counts ranked keywords and coverage gaps only once their snapshots exist", () => {
    expect(ranked_count(AUDIT)).toEqual({ ranked: 4, all: 5 });
    expect(coverage_gaps(AUDIT)).toBe(6);
    expect(ranked_count({ ranks: { snapshots: 0, rows: [] } })).toBeNull();
    expect(coverage_gaps({ competitors: { gaps: [{ gaps: 3 }] } })).toBeNull();
    // 2^63 and fractions are damage: they count as nothing, so the tiles never show "9223372036854776000".
    expect(ranked_count({ ranks: { snapshots: 1, rows: [{ keyword: "x", storefront: "US", rank: 2 ** 63 }] } })).toEqual({ ranked: 0, all: 1 });
    expect(coverage_gaps({ competitors: { date: "2026-05-10", gaps: [{ gaps: 2 ** 63 }, { gaps: 1.5 }, { gaps: 3 }] } })).toBe(3);
  });

  it.each([
    ["↑", 3, "ok", "↑ +3"],
    ["new", null, "ok", "new"],
    ["↓", -9, "warn", "↓ -9"],
    ["lost", null, "bad", "lost"],
    ["=", 0, "neutral", "= 0"],
    ["↓", 2 ** 63, "warn", "↓"],
  ])("a move %s %s is %s: %s", (arrow, change, tone, text) => {
    expect(rank_move_tone(arrow)).toBe(tone);
    expect(rank_move_text({ arrow, change })).toBe(text);
  });
});

describe("the analytics card's stores", () => {
  const both = { apple: true, play: true };

  it.each<[string, { apple: boolean; play: boolean }, Parameters<typeof offered_stores>[1], string[]]>([
    ["before an answer: the sides of the app, App Store first", both, null, ["apple", "play"]],
    ["after one: only stores with days", both, { series: { apple: [], play: [{ date: "2026-05-01", visitors: 1 }] } }, ["play"]],
    ["never a store the app lacks", { apple: false, play: true }, { series: { apple: [{ date: "2026-05-01" }] } }, []],
  ])("%s", (_case, sides, data, stores) => {
    expect(offered_stores(sides, data)).toEqual(stores);
  });

  it("tells a missing snapshot in any case, and asks for the Play bucket only when it is missing", () => {
    expect(says_no_snapshots("analytics: No Snapshots in .ferroquill/analytics")).toBe(true);
    expect(says_no_snapshots("git log failed")).toBe(false);
    expect(needs_play_bucket(both, { playReports: false })).toBe(true);
    expect(needs_play_bucket(both, { playReports: true })).toBe(false);
    expect(needs_play_bucket({ apple: true, play: false }, null)).toBe(false);
  });
});
