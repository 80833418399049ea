import { describe, expect, it } from "vitest";
import { greeting, moving_headline, portfolio_counters, workspace_line } from "../../../src/screens/portfolio/portfolio_counters";
import { ios, play } from "../../support/release_entries";
import { app, item, live, row } from "./rows_fixture";

const both = app("Both", { ios: "com.acme.both", android: "com.acme.both" });
const store_only = app("Cloud", { folder: null, android: "com.acme.cloud" });

const counter = (rows: Parameters<typeof portfolio_counters>[0], id: string, reading = false) =>
  portfolio_counters(rows, reading).find((entry) => entry.id === id);

const line_texts = (found: ReturnType<typeof counter>) => found?.lines.map(({ strong, text }) => (strong ? `${strong} ${text}` : text));

describe("the portfolio's figures", () => {
  it("counts apps per store side, a side also known from the portfolio entry, and store-only apps", () => {
    const from_entry = row(app("Config"), { e: { app: { platforms: { ios: { bundleId: "com.acme.config" } } } } });
    const found = counter([row(both), row(store_only), from_entry], "apps");
    expect(found?.value).toBe("3");
    expect(line_texts(found)).toEqual(["iOS 2 · Android 2 · 1 store only"]);
  });

  it("counts live versions from the current entries of live rows across all store listings", () => {
    const current = { release: { source: "live", current: { version: "1.0", ios: ios("1.0", "live"), android: play("1.0", "live") } } };
    const found = counter([row(both, { l: current }), row(store_only)], "live");
    expect(found?.value).toBe("2");
    expect(line_texts(found)).toEqual(["across 3 store listings"]);
  });

  it("lists rollouts per version, two at most, with the shares it knows", () => {
    const rows = [
      row(both, { l: live(ios("2.0", "rollout", { fraction: 0.2 }), play("2.0", "rollout")) }),
      row(store_only, { l: live(play(null, "rollout", { fraction: 0.5 }), play("3.1", "rollout", { fraction: 1 })) }),
    ];
    const found = counter(rows, "rolling");
    expect(found?.value).toBe("4");
    expect(line_texts(found)).toEqual(["2.0 iOS 20% · Android", "? Android 50%", "+1 more"]);
    expect(found?.title).toBe("2.0 iOS 20% · Android\n? Android 50%\n3.1 Android 100%");
  });

  it("counts reviews but not releases only sent for review, in warn tone", () => {
    const rows = [row(both, { l: live(ios("2.0", "review"), play("2.0", "sent"), play("1.9", "review")) })];
    const found = counter(rows, "review");
    expect(found).toMatchObject({ value: "2", tone: "warn" });
    expect(line_texts(found)).toEqual(["iOS 2.0 · Android 1.9"]);
  });

  it("says None under empty lists of live rows", () => {
    const rows = [row(both, { l: live(ios("1.0", "live")) })];
    expect(line_texts(counter(rows, "rolling"))).toEqual(["None"]);
    expect(counter(rows, "review")).toMatchObject({ value: "0", lines: [{ text: "None" }] });
    expect(counter(rows, "review")?.tone).toBeUndefined();
  });

  it.each<[string, boolean, string]>([
    ["asks for a read", false, "Read the stores to see this"],
    ["shows that the live read runs", true, "Reading…"],
  ])("without live rows the store figures are a dash and %s", (_case, reading, text) => {
    const rows = [row(both), row(store_only)];
    for (const id of ["live", "rolling", "review"]) {
      expect(counter(rows, id, reading)).toMatchObject({ value: "–", lines: [{ text }] });
    }
    expect(counter(rows, "apps", reading)?.value).toBe("2");
  });

  it.each<[string, boolean, string]>([
    ["the read failed", false, "Not read: the apps could not be checked"],
    ["the read runs", true, "Reading…"],
  ])("needs attention is a dash, never an all-clear, while no app's entry is read: %s", (_case, reading, text) => {
    expect(counter([row(both), row(store_only)], "attention", reading)).toEqual({ id: "attention", label: "Needs attention", value: "–", lines: [{ text }] });
    expect(counter([row(both, { e: {} }), row(store_only)], "attention", reading)?.lines).toEqual([{ text: "No blockers" }]);
  });

  it.each<[string, Parameters<typeof row>[1], string, string | undefined]>([
    ["blockers in bad tone", { att: [item("bad", "x"), item("warn", "y")] }, "1 blocker", "bad"],
    ["only warnings in warn tone", { att: [item("warn", "y")] }, "No blockers", "warn"],
    ["nothing in no tone", {}, "No blockers", undefined],
  ])("needs attention: %s", (_case, more, line, tone) => {
    // An app checked: its entry was read.
    const found = counter([row(both, { e: {}, ...more })], "attention");
    expect(line_texts(found)).toEqual([line]);
    expect(found?.tone).toBe(tone);
  });
});

describe("the headline", () => {
  it.each<[number, string]>([
    [0, "Good evening."],
    [4, "Good evening."],
    [5, "Good morning."],
    [11, "Good morning."],
    [12, "Good afternoon."],
    [17, "Good afternoon."],
    [18, "Good evening."],
    [23, "Good evening."],
  ])("greets at %i o'clock with %s", (hour, text) => {
    expect(greeting(hour)).toBe(text);
  });

  it.each<[string, Parameters<typeof row>[1][], string]>([
    ["rollouts and reviews move; sent does not", [{ l: live(ios("2.0", "rollout"), play("2.0", "review"), play("2.1", "sent")) }], "2 releases are moving"],
    ["one release", [{ l: live(ios("2.0", "review")) }], "1 release is moving"],
    ["only sent and live", [{ l: live(ios("2.0", "sent"), play("1.0", "live")) }, {}], "Nothing is moving right now"],
    ["no live row", [{}, {}], "Read the stores to see what is moving"],
  ])("%s", (_case, rows, text) => {
    expect(moving_headline(rows.map((more) => row(both, more)))).toBe(text);
  });

  it("adds when the stores were read to the workspace line", () => {
    const rows = [row(both), row(store_only)];
    expect(workspace_line(rows, 2, null)).toBe("2 apps · 3 store listings · 2 studios");
    expect(workspace_line(rows, 2, "2 hr. ago")).toBe("2 apps · 3 store listings · 2 studios · stores read 2 hr. ago");
    // One of each in the singular.
    expect(workspace_line([row(app("Solo", { folder: null, android: "com.acme.solo" }))], 1, null)).toBe("1 app · 1 store listing · 1 studio");
  });
});

describe("the portfolio's figures while the search hides every app", () => {
  it("say that the search hides the apps, not that the stores are unread", () => {
    const counters = portfolio_counters([], false, true);
    const said = counters.filter((found) => found.id !== "apps").map((found) => [found.id, found.value, line_texts(found)]);
    expect(said).toEqual(
      counters.filter((found) => found.id !== "apps").map((found) => [found.id, "–", ["The search hides every app"]]),
    );
    expect(said.length).toBeGreaterThan(0);
  });
});
