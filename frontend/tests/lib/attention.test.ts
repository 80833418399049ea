import { afterEach, describe, expect, it } from "vitest";
import { attention_items, type HealthData } from "../../src/lib/attention";
import type { PortfolioApp, PortfolioCatalog } from "../../src/lib/portfolio_app";
import { set_page_language } from "../../src/texts/page_text";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

const KEY = "f3a9c1d2e4b5a6c7";
const NAME = "Star Run";

const short = (items: ReturnType<typeof attention_items>) => items.map(({ tone, text, tab }) => [tone, tab, text]);

const crash_rows = (rate: number) => ({ crash: [{ date: "2026-12-01", values: { userPerceivedCrashRate: rate } }] });
const anr_rows = (rate: number) => ({ anr: [{ date: "2026-12-01", values: { userPerceivedAnrRate: rate } }] });

describe("attention_items", () => {
  it("lists checks, store errors, rejections, halts, the catalogue and health in that order", () => {
    const entry: PortfolioApp = {
      errors: ["The config could not be loaded"],
      check: { problems: ["apple.appId is missing"], warnings: ["w1", "w2", "w3", "w4"] },
      release: { source: "offline", all: [] },
    };
    const live: PortfolioApp = {
      release: { source: "live", all: [ios("1.1", "rejected"), play("2.0", "halted"), play("1.9", "live")] },
      storeErrors: { ios: "connect ETIMEDOUT", android: "" },
      catalog: { checked: "live", ok: false, missingIos: ["coins"], onlyAndroid: ["gems", "pass"] },
    };
    const health: HealthData = { play: { ...crash_rows(0.02), ...anr_rows(0.004) } };
    const items = attention_items(KEY, NAME, entry, live, health);
    expect(short(items)).toEqual([
      ["bad", "checks", "The config could not be loaded"],
      ["bad", "checks", "apple.appId is missing"],
      ["warn", "checks", "w1"],
      ["warn", "checks", "w2"],
      ["warn", "checks", "w3"],
      ["warn", "releases", "App Store could not be read: connect ETIMEDOUT"],
      ["bad", "releases", "App Store 1.1 was rejected"],
      ["bad", "releases", "Google Play 2.0: rollout halted"],
      ["warn", "catalog", "3 catalog items differ between the stores"],
      ["bad", "health", "Crash rate near or over the Google Play threshold"],
      ["warn", "health", "ANR rate near or over the Google Play threshold"],
    ]);
    expect(items.every((item) => item.app === NAME && item.projectId === KEY)).toBe(true);
  });

  it("carries the store's reason for a rejection or a halt, and none where it gave none", () => {
    const reason = "  Guideline 2.1 - Performance - App Completeness  ";
    const live: PortfolioApp = {
      release: { source: "live", all: [ios("1.1", "rejected", { reason }), play("2.0", "halted", { reason: " " }), play("1.9", "live", { reason })] },
    };
    const items = attention_items(KEY, NAME, { release: { source: "offline", all: [] } }, live, null);
    expect(items.map(({ text, detail }) => [text, detail])).toEqual([
      ["App Store 1.1 was rejected", "Guideline 2.1 - Performance - App Completeness"],
      ["Google Play 2.0: rollout halted", undefined],
    ]);
  });

  it("gives nothing without a portfolio entry, whatever else is known", () => {
    const live: PortfolioApp = { release: { source: "live", all: [ios("1.0", "rejected")] } };
    expect(attention_items(KEY, NAME, null, live, { play: crash_rows(0.5) })).toEqual([]);
  });

  it.each<[string, PortfolioApp | null, string[]]>([
    ["reads the stores from the portfolio entry when it was read live", null, ["Google Play 3.1 was rejected"]],
    ["prefers the live entry", { release: { source: "live", all: [] } }, []],
  ])("%s", (_, live, texts) => {
    const entry: PortfolioApp = { release: { source: "live", all: [play("3.1", "rejected")] } };
    expect(attention_items(KEY, NAME, entry, live, null).map((item) => item.text)).toEqual(texts);
  });

  it("ignores store findings of an entry that was not read live", () => {
    const entry: PortfolioApp = {
      release: { source: "offline", all: [play("3.1", "rejected")] },
      storeErrors: { android: "401" },
      catalog: { checked: "live", ok: false, onlyIos: ["a"] },
    };
    expect(attention_items(KEY, NAME, entry, null, null)).toEqual([]);
  });

  it.each<[string, PortfolioCatalog, string[]]>([
    ["one differing item", { checked: "live", ok: false, missingAndroid: ["coins"] }, ["1 catalog item differs between the stores"]],
    ["a catalogue in parity", { checked: "live", ok: true }, []],
    ["a catalogue checked against the config only", { checked: "config", ok: false, onlyIos: ["a"] }, []],
  ])("catalogue: %s", (_, catalog, texts) => {
    const live: PortfolioApp = { release: { source: "live", all: [] }, catalog };
    expect(attention_items(KEY, NAME, {}, live, null).map((item) => item.text)).toEqual(texts);
  });

  it("explains a Google error and leaves no gap for a missing version", () => {
    const live: PortfolioApp = {
      release: { source: "live", all: [ios(null, "rejected")] },
      storeErrors: { android: "GET https://x/applications/com.demo.star/edits -> 403 The caller does not have permission" },
    };
    expect(attention_items(KEY, NAME, {}, live, null).map((item) => item.text)).toEqual([
      "Google Play could not be read: The service account has no access to Star Run in Play Console: add it under " +
        "Users and permissions (invite the service account, give it access to Star Run).",
      "App Store was rejected",
    ]);
  });

  it.each<[string, HealthData | null, string[]]>([
    ["a crash rate under 80 % of the threshold", { play: crash_rows(0.0087) }, []],
    ["a crash rate at 80 % of the threshold", { play: crash_rows(0.00872) }, ["warn"]],
    ["an ANR rate at the threshold", { play: anr_rows(0.0047) }, ["bad"]],
    ["a failed health read", { play: { error: "403" } }, []],
    ["an app not on Google Play", {}, []],
    ["no health read", null, []],
  ])("health: %s", (_, health, tones) => {
    expect(attention_items(KEY, NAME, {}, null, health).map((item) => item.tone)).toEqual(tones);
  });

  it("writes its texts in the page language", () => {
    set_page_language("tr");
    const live: PortfolioApp = { release: { source: "live", all: [play("2.0", "halted")] } };
    expect(attention_items(KEY, NAME, {}, live, null)[0]?.text).toBe("Google Play 2.0: kademeli yayın durduruldu");
  });
});
