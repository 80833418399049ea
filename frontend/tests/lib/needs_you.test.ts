// The tray icon's tip and badge and the card's "Needs you" section speak of the same apps.
import { describe, expect, it } from "vitest";
import { build_card_snapshot } from "../../src/card/feed/card_snapshot_build";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { build_tray_summary } from "../../src/lib/tray_summary";
import { ios, play } from "../support/release_entries";

const OPTIONS = { now: Date.parse("2026-12-14T12:00:00.000Z"), at: null, busy: false, muted: false, build: null };

const status = (all: ReleaseEntry[]) => ({ release: { source: "live", all } });

describe("the apps that need the owner", () => {
  it.each<[string, ReleaseEntry[][], number]>([
    ["a rejected release", [[ios("2", "rejected")]], 1],
    ["a halted rollout beside a review", [[play("2", "halted")], [ios("3", "review")]], 0],
    ["a rejection and a halted rollout of one app", [[ios("2", "rejected"), play("2", "halted")]], 1],
    ["a rejection on each store of one app", [[ios("2", "rejected"), play("2", "rejected")]], 1],
    ["a rejected app and a halted one", [[ios("2", "rejected")], [play("5", "halted")]], 1],
  ])("are counted alike by the tray and the card: %s", (_case, releases, count) => {
    const apps = releases.map((all, index) => ({ key: `app-${index}`, name: `App ${index}`, status: status(all) }));
    const tray = build_tray_summary(apps, false);
    const card = build_card_snapshot(
      apps.map((app) => ({ ...app, hue: 0, reviews: null, health: null, asc: null, play: null })),
      OPTIONS,
    );
    expect(new Set(card.rejections.map((entry) => entry.app)).size).toBe(count);
    expect(tray.attention).toBe(count);
    expect(tray.tooltip.includes("needs you")).toBe(count > 0);
  });
});
