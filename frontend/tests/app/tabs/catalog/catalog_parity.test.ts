import { describe, expect, it } from "vitest";
import { cell_notes, config_stores, gap_row_text, gap_tone, item_tone, parity_count } from "../../../../src/app/tabs/catalog/parity";
import { catalog_items, type CatalogConfig, type CatalogItem, type CatalogStoreState } from "../../../../src/lib/store_data/catalog";

const store = (state: CatalogStoreState) => ({ state, notes: [] });

function item(id: string, ios: CatalogStoreState, android: CatalogStoreState, kind: CatalogItem["kind"] = "product"): CatalogItem {
  return { id, kind, config: kind !== "extra", ios: store(ios), android: store(android), maxDiff: null };
}

describe("the In parity figure", () => {
  it.each([
    { case: "every configured item matches", items: [item("a", "ok", "ok"), item("b", "ok", "na")], want: { inParity: 2, configured: 2, tone: "ok" } },
    { case: "a warning or an error on either store", items: [item("a", "warn", "ok"), item("b", "ok", "error"), item("c", "ok", "ok")], want: { inParity: 1, configured: 3, tone: "warn" } },
    // Every configured item matches, yet a store sells something the config does not know.
    { case: "a store-only extra", items: [item("a", "ok", "ok"), item("x", "warn", "na", "extra")], want: { inParity: 1, configured: 1, tone: "warn" } },
    { case: "not compared yet", items: [item("a", "unknown", "unknown")], want: { inParity: 1, configured: 1, tone: "ok" } },
  ])("$case", ({ items, want }) => {
    expect(parity_count(items)).toEqual(want);
  });

  it("counts the sample store's Star Run: two of four configured items in parity, one extra", () => {
    const config: CatalogConfig = {
      productIds: ["coins_small", "coins_large", "remove_ads"],
      subscriptionIds: ["starpass_monthly"],
      catalog: { ios: ["coins_small", "coins_large", "remove_ads", "starpass_monthly"], android: ["coins_small", "coins_large", "remove_ads", "starpass_monthly"] },
    };
    const rows = [
      { id: "coins_small", store: "apple", level: "ok", msg: "matches the config" },
      { id: "coins_large", store: "play", level: "warn", msg: "price in TR differs from the config by 30 %" },
      { id: "remove_ads", store: "play", level: "error", msg: "not on Google Play yet" },
      { id: "starpass_monthly", store: "play", level: "ok", msg: "matches the config" },
      { id: "holiday_bundle_2025", store: "apple", level: "warn", msg: "on the App Store but not in the config" },
    ];
    const items = catalog_items(config, { rows, parity: [] });
    expect(parity_count(items)).toEqual({ inParity: 2, configured: 4, tone: "warn" });
    expect(items.map(item_tone)).toEqual(["ok", "warn", "bad", "ok", "warn"]);
  });
});

describe("the tone of an item card", () => {
  it.each([
    { ios: "ok", android: "ok", kind: "product", tone: "ok" },
    { ios: "unknown", android: "na", kind: "subscription", tone: "ok" },
    { ios: "warn", android: "ok", kind: "product", tone: "warn" },
    { ios: "warn", android: "error", kind: "product", tone: "bad" },
    { ios: "ok", android: "na", kind: "extra", tone: "warn" },
    { ios: "error", android: "na", kind: "extra", tone: "bad" },
  ] as const)("$ios / $android ($kind) is $tone", ({ ios, android, kind, tone }) => {
    expect(item_tone(item("a", ios, android, kind))).toBe(tone);
  });
});

describe("a price gap's tone", () => {
  it.each([
    [7.7, "warn"],
    [25, "warn"],
    [25.1, "bad"],
    [30, "bad"],
  ])("%s %% is %s", (pct, tone) => {
    expect(gap_tone(pct)).toBe(tone);
  });
});

describe("where the config sells an item", () => {
  const config: CatalogConfig = { catalog: { ios: ["both", "apple"], android: ["both", "play"] } };
  it.each([
    ["both", "both"],
    ["apple", "ios"],
    ["play", "android"],
    ["gone", "neither"],
  ])("%s: %s", (id, stores) => {
    expect(config_stores(id, config)).toBe(stores);
  });

  it("knows nothing without a config", () => {
    expect(config_stores("both", null)).toBe("neither");
  });
});

describe("what a card and a row hand on", () => {
  it("keeps the first three notes of a store cell", () => {
    expect(cell_notes(["a", "b", "c", "d"])).toEqual(["a", "b", "c"]);
  });

  it("copies a gap as tab-separated id, region, both prices with their currency and the gap", () => {
    expect(gap_row_text({ id: "coins_large", region: "TR", apple: 149.99, play: 104.99, currency: "TRY", diffPct: 30 })).toBe(
      "coins_large\tTR\t149.99 TRY\t104.99 TRY\t30.0 %",
    );
  });
});
