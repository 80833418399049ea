import { describe, expect, it } from "vitest";
import { gap_line, publish_hint, rollout_circle, stage_caption, train_head } from "../../../../src/app/tabs/releases/lane_model";
import { release_progress } from "../../../../src/lib/release_progress";
import type { ReleaseEntry, VersionTrain } from "../../../../src/lib/release_model";

const entry = (store: ReleaseEntry["store"], version: string, phase: ReleaseEntry["phase"], extra: Partial<ReleaseEntry> = {}): ReleaseEntry => ({
  store,
  version,
  phase,
  ...extra,
});

describe("train_head", () => {
  it.each([
    {
      name: "a next train",
      kind: "next" as const,
      train: { version: "2.6", ios: entry("ios", "2.6", "review"), android: null },
      all: [],
      head: { title: "Next", tone: "accent", solid: true, version: "2.6" },
    },
    {
      name: "both stores selling different versions",
      kind: "current" as const,
      train: { version: "2.5", ios: null, android: entry("android", "2.5", "live") },
      all: [entry("ios", "2.4", "live"), entry("android", "2.5", "live")],
      head: { title: "Current", tone: "neutral", solid: false, version: "Play 2.5 · App Store 2.4" },
    },
    {
      name: "the same version with another spelling",
      kind: "current" as const,
      train: { version: "2.5.0", ios: entry("ios", "2.5", "live"), android: entry("android", "2.5.0", "rollout") },
      all: [entry("ios", "2.5", "live"), entry("android", "2.5.0", "rollout")],
      head: { title: "Live", tone: "ok", solid: false, version: "2.5.0" },
    },
    {
      name: "a rollout halted on one store while the other sells it",
      kind: "current" as const,
      train: { version: "3.2.0", ios: entry("ios", "3.2.0", "live"), android: entry("android", "3.2.0", "halted", { fraction: 0.05 }) },
      all: [entry("ios", "3.2.0", "live"), entry("android", "3.2.0", "halted", { fraction: 0.05 })],
      head: { title: "Halted", tone: "bad", solid: false, version: "3.2.0" },
    },
    {
      name: "sold but not confirmed live anywhere",
      kind: "current" as const,
      train: { version: "1.0", ios: entry("ios", "1.0", "released"), android: null },
      all: [entry("ios", "1.0", "released")],
      head: { title: "Released", tone: "info", solid: false, version: "1.0" },
    },
  ])("$name", ({ kind, train, all, head }) => {
    expect(train_head(kind, train as VersionTrain, all)).toEqual(head);
  });
});

describe("gap_line", () => {
  it.each([
    { name: "an unreadable store without releases", entries: [], unreadable: true, line: { text: "Couldn't read Google Play: state unknown", version: "Unknown" } },
    { name: "a store without releases", entries: [], unreadable: false, line: { text: "Not on this store", version: "" } },
    {
      name: "a store selling another version",
      entries: [entry("android", "2.4", "live")],
      unreadable: true,
      line: { text: "2.4 · Live (2.6 not submitted)", version: "2.4" },
    },
    { name: "a store with releases but none on sale", entries: [entry("android", "2.4", "testing")], unreadable: false, line: { text: "2.6 is not on Google Play yet", version: "Not this version" } },
  ])("$name", ({ entries, unreadable, line }) => {
    expect(gap_line("android", "2.6", entries, unreadable)).toEqual(line);
  });
});

describe("stage captions and the rollout circle", () => {
  it.each([
    { name: "App Store testing", release: entry("ios", "1", "testing"), caption: "TestFlight" },
    { name: "Play testing on its track", release: entry("android", "1", "testing", { track: "beta" }), caption: "beta" },
    { name: "Play testing without a track", release: entry("android", "1", "testing"), caption: "Testing" },
    { name: "App Store review by phase", release: entry("ios", "1", "rejected"), caption: "Rejected" },
    { name: "Play review by its chip", release: entry("android", "1", "review", { managed: true }), caption: "In review / ready to publish (managed publishing)" },
    { name: "released but unconfirmed", release: entry("ios", "1", "released"), caption: "Couldn't check the store page" },
    { name: "nothing at build", release: entry("ios", "1", "draft"), caption: null },
  ])("$name", ({ release, caption }) => {
    expect(stage_caption(release_progress(release.store, release))).toBe(caption);
  });

  it.each([
    { name: "a live release reaches everyone", release: entry("android", "1", "live"), circle: { percent: 100, text: "Everyone", tone: "ok", share: 1 } },
    { name: "a Play rollout", release: entry("android", "1", "rollout", { fraction: 0.2 }), circle: { percent: 20, text: "20%", tone: "accent", share: 0.2 } },
    { name: "a halted rollout is bad", release: entry("android", "1", "halted", { fraction: 0.05 }), circle: { percent: 5, text: "5%", tone: "bad", share: 0.05 } },
    {
      name: "a phased release with its day",
      release: entry("ios", "1", "rollout", { fraction: 0.15, phased: { state: "ACTIVE", day: 4 } }),
      circle: { percent: 15, text: "15% · day 4 of 7", tone: "accent", share: 0.15 },
    },
    { name: "a rollout without a share", release: entry("android", "1", "rollout"), circle: null },
    { name: "not at the rollout stage", release: entry("android", "1", "review"), circle: null },
  ])("$name", ({ release, circle }) => {
    expect(rollout_circle(release_progress(release.store, release))).toEqual(circle);
  });
});

describe("publish_hint", () => {
  const base = entry("android", "2", "review", { managed: true, liveVersion: "1" });
  it.each([
    [base, true],
    [{ ...base, managed: false }, false],
    [{ ...base, liveVersion: null }, false],
    [{ ...base, pageStaleAt: "2026-12-01T00:00:00Z" }, false],
    [{ ...base, store: "ios" as const }, false],
    [{ ...base, phase: "approved" as const }, false],
  ])("%j: %s", (release, shown) => {
    expect(publish_hint(release)).toBe(shown);
  });
});
