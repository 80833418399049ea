import { describe, expect, it } from "vitest";
import { catalog_items, type CatalogConfig, type CatalogDiff } from "../../../src/lib/store_data/catalog";

const CONFIG: CatalogConfig = {
  productIds: ["coins", "bundle"],
  subscriptionIds: ["pass", "bundle"],
  catalog: { ios: ["coins", "pass", "bundle"], android: ["coins"] },
};

const DIFF: CatalogDiff = {
  rows: [
    { id: "coins", store: "apple", level: "ok", msg: "matches the config" },
    { id: "coins", store: "play", level: "warn", msg: "price in TR differs" },
    { id: "coins", store: "play", level: "error", msg: "not on Google Play yet" },
    { id: "coins", store: "play", level: "ok", msg: "matches the config" },
    { id: "holiday", store: "apple", level: "warn", msg: "on the App Store but not in the config" },
  ],
  parity: [
    { id: "coins", diffPct: 7.5 },
    { id: "coins", diffPct: 30 },
    { id: "coins", diffPct: null },
    { id: "pass", diffPct: null },
  ],
};

const none = { state: "na", notes: [] };
const unknown = { state: "unknown", notes: [] };

describe("catalog_items", () => {
  it("lists products, then subscriptions, then ids only the comparison names, each with its store states", () => {
    expect(catalog_items(CONFIG, DIFF)).toEqual([
      {
        id: "coins",
        kind: "product",
        config: true,
        ios: { state: "ok", notes: [] },
        android: { state: "error", notes: ["price in TR differs", "not on Google Play yet"] },
        maxDiff: 30,
      },
      // Listed as a product and a subscription: the subscription wins, the place stays.
      { id: "bundle", kind: "subscription", config: true, ios: unknown, android: none, maxDiff: null },
      { id: "pass", kind: "subscription", config: true, ios: unknown, android: none, maxDiff: null },
      {
        id: "holiday",
        kind: "extra",
        config: false,
        ios: { state: "warn", notes: ["on the App Store but not in the config"] },
        android: none,
        maxDiff: null,
      },
    ]);
  });

  it.each([
    ["not read yet", undefined],
    ["a failed read", { error: "catalog.diff failed" }],
  ])("without comparison data (%s) the configured stores are unknown and no extras appear", (_case, diff) => {
    expect(catalog_items(CONFIG, diff).map(({ id, ios, android }) => [id, ios.state, android.state])).toEqual([
      ["coins", "unknown", "unknown"],
      ["bundle", "unknown", "na"],
      ["pass", "unknown", "na"],
    ]);
  });

  it("goes through the same two answers once, and through a new answer again", () => {
    const items = catalog_items(CONFIG, DIFF);
    expect(catalog_items(CONFIG, DIFF)).toBe(items);
    const again = catalog_items(CONFIG, { ...DIFF, rows: [] });
    expect(again).not.toBe(items);
    expect(again.map(({ id }) => id)).toEqual(["coins", "bundle", "pass"]);
  });

  it("shows only the comparison's items when the config is missing", () => {
    expect(catalog_items(null, DIFF).map(({ id, kind }) => [id, kind])).toEqual([
      ["coins", "extra"],
      ["holiday", "extra"],
    ]);
  });
});
