import { describe, expect, it } from "vitest";
import { build_card_snapshot, cut_text, type CardInput } from "../../../src/card/feed/card_snapshot_build";
import type { ReleaseEntry } from "../../../src/lib/release_model";
import type { Review } from "../../../src/lib/store_data/reviews";

const NOW = Date.parse("2026-12-14T12:00:00.000Z");
const HOUR = 3_600_000;
const ago = (hours: number) => new Date(NOW - hours * HOUR).toISOString();
const OPTIONS = { now: NOW, at: ago(1), busy: false, muted: false, build: null };

function app(key: string, parts: Partial<CardInput> & { releases?: ReleaseEntry[] } = {}): CardInput {
  const { releases = [], ...rest } = parts;
  return {
    key,
    name: `App ${key}`,
    hue: 10,
    status: { release: { source: "live", all: releases } },
    reviews: null,
    health: null,
    asc: null,
    play: null,
    ...rest,
  };
}

const review = (id: string, rating: number, hours: number, extra: Partial<Review> = {}): Review => ({
  store: "apple",
  id,
  rating,
  title: `Title ${id}`,
  body: `Body ${id}`,
  date: ago(hours),
  ...extra,
});

const rates = (crash: number, anr: number) => ({
  play: {
    crash: [{ date: "2026-12-13", values: { userPerceivedCrashRate: crash } }],
    anr: [{ date: "2026-12-13", values: { userPerceivedAnrRate: anr } }],
  },
});

describe("cut_text", () => {
  it.each([
    ["  many \n\t spaces  ", 20, "many spaces"],
    ["exactly ten", 11, "exactly ten"],
    ["one character more", 17, "one character mo…"],
  ])("%j cut at %i gives %j", (text, limit, cut) => {
    expect(cut_text(text, limit)).toBe(cut);
  });
});

describe("build_card_snapshot", () => {
  it("lists rejections and moving releases, sorted by phase then name, with sent shown as review", () => {
    const snapshot = build_card_snapshot(
      [
        app("b", {
          name: "Beta",
          releases: [
            { store: "ios", version: "2.0", phase: "sent" },
            { store: "android", version: "2.0", phase: "rollout", fraction: 0.25 },
            { store: "ios", version: "1.9", phase: "live" },
          ],
        }),
        app("a", {
          name: "Alpha",
          releases: [
            { store: "android", version: "3.1", phase: "halted", fraction: 0.1 },
            { store: "ios", version: "3.1", phase: "rejected", reason: "  Guideline\n 2.1  " },
            { store: "ios", version: "3.0", phase: "review" },
          ],
        }),
        app("c", { name: "Calm", releases: [{ store: "ios", version: "1.0", phase: "live" }] }),
      ],
      OPTIONS,
    );
    expect(snapshot.rejections).toEqual([
      { app: "a", name: "Alpha", hue: 10, store: "ios", version: "3.1", reason: "Guideline 2.1" },
    ]);
    expect(snapshot.releases.map((entry) => [entry.name, entry.phase, entry.fraction])).toEqual([
      ["Alpha", "halted", null],
      ["Alpha", "review", null],
      ["Beta", "review", null],
      ["Beta", "rollout", 0.25],
    ]);
    expect(snapshot.links.map((link) => link.key)).toEqual(["b", "a"]);
    expect(snapshot.apps).toBe(3);
  });

  it("cuts the lists to 6 but still links every app with a rejection", () => {
    const apps = Array.from({ length: 8 }, (_, index) =>
      app(`k${index}`, { releases: [{ store: "ios", version: "1.0", phase: "rejected", reason: "x".repeat(200) }] }),
    );
    const snapshot = build_card_snapshot(apps, OPTIONS);
    expect(snapshot.rejections).toHaveLength(6);
    expect(snapshot.links).toHaveLength(8);
    expect(Array.from(snapshot.rejections[0]?.reason ?? "")).toHaveLength(140);
  });

  it("counts reviews of the last 7 days and lists low ones of the last 14, newest first, at most 3", () => {
    const snapshot = build_card_snapshot(
      [
        app("r", {
          reviews: [
            review("future-20h", 5, -20),
            review("future-2d", 1, -48),
            review("unreadable", 1, 0, { date: "someday" }),
            review("old-low", 2, 10 * 24),
            review("too-old-low", 1, 15 * 24),
            review("low-1", 1, 30),
            review("low-2", 2, 5),
            review("low-3", 1, 50, { title: null, body: ` ${"long ".repeat(40)}` }),
            review("kind", 4, 2),
          ],
        }),
      ],
      OPTIONS,
    );
    // In the last 7 days: future-20h, low-1, low-2, low-3, kind.
    expect(snapshot.reviews.recent).toBe(5);
    expect(snapshot.reviews.low.map((entry) => entry.text.slice(0, 11))).toEqual([
      "Title low-2",
      "Title low-1",
      "long long l",
    ]);
    expect(snapshot.reviews.low[0]).toEqual({
      app: "r",
      name: "App r",
      store: "apple",
      rating: 2,
      text: "Title low-2 · Body low-2",
      date: ago(5),
    });
    expect(Array.from(snapshot.reviews.low[2]?.text ?? "")).toHaveLength(110);
    expect(snapshot.links.map((link) => link.key)).toEqual(["r"]);
  });

  it.each([
    ["both rates over", rates(0.02, 0.01), ["crash", "anr"]],
    ["only ANR over", rates(0.001, 0.01), ["anr"]],
    ["rates near but under", rates(0.01, 0.004), null],
    ["a Play error", { play: { error: "403" } }, null],
  ])("health alerts with %s", (_, health, kinds) => {
    const snapshot = build_card_snapshot([app("h", { health })], OPTIONS);
    expect(snapshot.health).toEqual(kinds ? [{ app: "h", name: "App h", hue: 10, kinds }] : []);
    expect(snapshot.links).toHaveLength(kinds ? 1 : 0);
  });
});
