import { describe, expect, it } from "vitest";
import { fix_first } from "../../../src/screens/portfolio/fix_first";
import { portfolio_feed, type FeedEvent } from "../../../src/screens/portfolio/portfolio_feed";
import type { CachedHealth } from "../../../src/data/saved_health";
import { list_window } from "../../../src/screens/portfolio/show_more";
import { ios, play } from "../../support/release_entries";
import { app, item, live, row } from "./rows_fixture";

const crash_rows = (rates: number[]) =>
  rates.map((rate, n) => ({ date: `2025-03-0${n + 1}`, values: { userPerceivedCrashRate: rate, userPerceivedCrashRate28dUserWeighted: rate } }));

describe("what changed", () => {
  it.each<[string, Parameters<typeof ios>, string, string]>([
    ["live", ["1.0", "live"], "1.0 is live on App Store", "ok"],
    ["rollout with its share", ["1.1", "rollout", { fraction: 0.25 }], "1.1 is rolling out to 25% on App Store", "accent"],
    ["rollout without a share counts as everyone", ["1.1", "rollout"], "1.1 is rolling out to 100% on App Store", "accent"],
    ["review", ["1.2", "review"], "1.2 went into review on App Store", "warn"],
    ["sent reads as review", ["1.2", "sent"], "1.2 went into review on App Store", "warn"],
    ["approved", ["1.3", "approved"], "1.3 was approved on App Store", "ok"],
    ["rejected", ["1.3", "rejected"], "1.3 was rejected on App Store", "bad"],
    ["halted", ["1.3", "halted"], "1.3 rollout halted on App Store", "bad"],
    ["testing", ["1.4", "testing"], "1.4 is in testing on App Store", "info"],
    ["draft", ["1.5", "draft"], "1.5 draft on App Store", "neutral"],
  ])("tells of a dated release: %s", (_case, [version, phase, more], text, tone) => {
    const rows = [row(app("A", { folder: null }), { l: live(ios(version, phase, { date: "2025-03-01", ...more })) })];
    expect(portfolio_feed(rows, () => null).all().map(({ text: said, tone: shown, tab }) => [said, shown, tab])).toEqual([[text, tone, "releases"]]);
  });

  it("skips undated releases and phases without an event", () => {
    const rows = [row(app("A", { folder: null }), { l: live(ios("1.0", "live"), play("1.0", "other", { date: "2025-03-01" })) })];
    expect(portfolio_feed(rows, () => null).all()).toEqual([]);
  });

  it("puts releases, crash rates and added folders newest first, health events opening the health tab", () => {
    const health: CachedHealth = { h: { play: { crash: crash_rows([0.002, 0.0215]) } }, at: "2025-03-05T12:00:00Z" };
    const rows = [
      row(app("A", { added: "2025-01-01T00:00:00Z" }), { l: live(play("2.0", "live", { date: "2025-03-04" })) }),
      row(app("B", { folder: null }), { l: live(ios("3.0", "review", { date: "2025-03-06" })) }),
    ];
    const feed = portfolio_feed(rows, (record) => (record.name === "A" ? health : null)).all();
    expect(feed.map(({ app: record, text, tone, tab }) => [record.name, text, tone, tab])).toEqual([
      ["B", "3.0 went into review on App Store", "warn", "releases"],
      ["A", "crash rate 2.15% on Google Play", "bad", "health"],
      ["A", "2.0 is live on Google Play", "ok", "releases"],
      ["A", "folder added to the workspace", "neutral", "releases"],
    ]);
  });

  it("tells nothing of health that failed or has no current rate", () => {
    const failed: CachedHealth = { h: { play: { error: "boom" } }, at: "2025-03-05T12:00:00Z" };
    const empty: CachedHealth = { h: { play: { crash: [] } }, at: "2025-03-05T12:00:00Z" };
    const rows = [row(app("A", { folder: null })), row(app("B", { folder: null }))];
    expect(portfolio_feed(rows, (record) => (record.name === "A" ? failed : empty)).all()).toEqual([]);
  });
});

describe("what changed among the shown apps", () => {
  it("is the feed those apps alone would give, events of one time in the order the apps are shown", () => {
    const same_day = (version: string) => live(ios(version, "live", { date: "2025-03-01" }));
    const [a, b, c] = [
      row(app("A", { added: "2025-03-01" }), { l: same_day("1.0") }),
      row(app("B", { folder: null }), { l: same_day("2.0") }),
      row(app("C", { added: "2025-02-01" }), { l: live(play("3.0", "review", { date: "2025-03-02" }), ios("3.0", "live", { date: "2025-03-01" })) }),
    ] as const;
    const whole = portfolio_feed([a, b, c], () => null);
    const said = (events: readonly FeedEvent[]) => events.map(({ app: record, text }) => `${record.name}: ${text}`);
    for (const shown of [[c, a], [b, a, c], [a], []]) {
      expect(said(whole.of(shown).all())).toEqual(said(portfolio_feed(shown, () => null).all()));
    }
  });
});

describe("the newest events of the feed", () => {
  const dated = (version: string, date: string) => ios(version, "live", { date });
  // Events of one time, an undated folder and an unreadable date among them: picking the newest
  // few must give the head of the sorted feed, with the same events first among equal times.
  const rows = [
    row(app("A", { added: "2025-03-01T00:00:00Z" }), { l: live(dated("1.0", "2025-03-01T00:00:00Z"), dated("1.1", "2025-03-03T00:00:00Z")) }),
    row(app("B", { folder: null }), { l: live(dated("2.0", "2025-03-01T00:00:00Z"), dated("2.1", "not a date")) }),
    row(app("C", { added: "2025-03-03T00:00:00Z" }), { l: live(dated("3.0", "2025-03-02T00:00:00Z"), dated("3.1", "2025-02-28T00:00:00Z")) }),
    row(app("D", { added: "not a date either" }), { l: live(dated("4.0", "2025-03-01T00:00:00Z")) }),
  ];
  const said = (events: readonly FeedEvent[]) => events.map(({ app: record, text }) => `${record.name}: ${text}`);

  it.each([0, 1, 2, 3, 4, 5, 8, 10, 20])("are the first %i of the whole feed in its order", (limit) => {
    const whole = portfolio_feed(rows, () => null).all();
    expect(whole).toHaveLength(10);
    expect(said(portfolio_feed(rows, () => null).newest(limit))).toEqual(said(whole.slice(0, limit)));
    expect(said(portfolio_feed(rows, () => null).of([rows[2]!, rows[0]!]).newest(limit))).toEqual(said(portfolio_feed([rows[2]!, rows[0]!], () => null).all().slice(0, limit)));
  });

  it("are counted in full and follow the shown apps' order among equal times", () => {
    const feed = portfolio_feed(rows, () => null);
    expect(feed.count).toBe(10);
    expect(said(feed.newest(3))).toEqual(["A: 1.1 is live on App Store", "C: folder added to the workspace", "C: 3.0 is live on App Store"]);
    const shown = feed.of([rows[3]!, rows[1]!, rows[0]!]);
    expect(shown.count).toBe(7);
    expect(said(shown.newest(7).slice(1, 5))).toEqual(["D: 4.0 is live on App Store", "B: 2.0 is live on App Store", "A: 1.0 is live on App Store", "A: folder added to the workspace"]);
  });
});

describe("long panel lists", () => {
  it.each<[string, number, boolean, number, number]>([
    ["nine events show eight and one more", 9, false, 8, 1],
    ["eight show all", 8, false, 8, 0],
    ["an opened list shows all", 9, true, 9, 0],
  ])("%s", (_case, count, open, shown, hidden) => {
    const window = list_window(Array.from({ length: count }, (_, n) => n), 8, open);
    expect([window.shown.length, window.hidden]).toEqual([shown, hidden]);
  });
});

describe("fix first", () => {
  it("puts blockers first, then warnings, keeping each app's order within a tone", () => {
    const rows = [
      row(app("A"), { att: [item("warn", "a-warn"), item("bad", "a-bad")] }),
      row(app("B"), { att: [item("warn", "b-warn"), item("bad", "b-bad")] }),
    ];
    expect(fix_first(rows).map(({ text }) => text)).toEqual(["a-bad", "b-bad", "a-warn", "b-warn"]);
  });
});
