import { describe, expect, it } from "vitest";
import {
  price_cells,
  price_change_pct,
  price_change_summary,
  price_grid,
  price_summary,
  type PriceChange,
  type PriceData,
  type PriceRow,
} from "../../../src/lib/store_data/prices";

const row = (over: Partial<PriceRow> & Pick<PriceRow, "store" | "region" | "price">): PriceRow => ({
  product: "coins",
  currency: "USD",
  kind: "manual",
  ...over,
});

describe("price_cells", () => {
  it.each<[string, PriceRow[], number | null, string | undefined]>([
    ["a set price after an auto one wins", [row({ store: "apple", region: "US", price: 1, kind: "auto" }), row({ store: "apple", region: "US", price: 2 })], 2, "manual"],
    ["a set price keeps its place before an auto one", [row({ store: "apple", region: "US", price: 2 }), row({ store: "apple", region: "US", price: 1, kind: "auto" })], 2, "manual"],
    ["the first of two set prices stays", [row({ store: "apple", region: "US", price: 2 }), row({ store: "apple", region: "US", price: 3 })], 2, "manual"],
    ["a price without a kind counts as set by hand", [row({ store: "apple", region: "US", price: 1, kind: "auto" }), row({ store: "apple", region: "US", price: 4, kind: null })], 4, "manual"],
    ["a scheduled price is not the current one", [row({ store: "apple", region: "US", price: 5, startDate: "2026-07-01" })], null, undefined],
  ])("%s", (_case, rows, price, kind) => {
    const [cell] = price_cells({ rows }, "coins");
    expect(cell?.apple?.price ?? null).toBe(price);
    expect(cell?.apple?.kind).toBe(kind);
  });

  it("keeps the scheduled App Store price apart with its start date, and the last Play price", () => {
    const rows = [
      row({ store: "apple", region: "US", price: 0.99 }),
      row({ store: "apple", region: "US", price: 1.99, startDate: "2026-07-01" }),
      row({ store: "play", region: "US", price: 0.89 }),
      row({ store: "play", region: "US", price: 0.79 }),
    ];
    expect(price_cells({ rows }, "coins")).toEqual([
      {
        region: "US",
        apple: { price: 0.99, currency: "USD", kind: "manual" },
        play: { price: 0.79, currency: "USD", kind: "manual" },
        scheduled: { price: 1.99, currency: "USD", kind: "manual", startDate: "2026-07-01" },
        gapPct: 20.2020202020202,
      },
    ]);
  });

  it.each<[string, PriceRow[], number | null]>([
    ["both prices in one currency", [row({ store: "apple", region: "TR", price: 150, currency: "TRY" }), row({ store: "play", region: "TR", price: 105, currency: "TRY" })], 30],
    ["different currencies never show a gap", [row({ store: "apple", region: "DE", price: 1, currency: "EUR" }), row({ store: "play", region: "DE", price: 2, currency: "USD" })], null],
    ["only one store", [row({ store: "play", region: "US", price: 1 })], null],
    ["both free", [row({ store: "apple", region: "US", price: 0 }), row({ store: "play", region: "US", price: 0 })], null],
  ])("gap: %s", (_case, rows, gap) => {
    expect(price_cells({ rows }, "coins")[0]?.gapPct).toBe(gap);
  });

  it("orders the key territories first, then the others by code, and ignores other products", () => {
    const rows = ["ZA", "TR", "CA", "US", "GB"].map((region) => row({ store: "play", region, price: 1 }));
    rows.push(row({ product: "pass", store: "play", region: "AR", price: 1 }));
    expect(price_cells({ rows }, "coins").map((cell) => cell.region)).toEqual(["US", "GB", "TR", "CA", "ZA"]);
  });

  it("reads nothing from a failed read", () => {
    expect(price_cells({ error: "403" }, "coins")).toEqual([]);
  });
});

const DATA: PriceData = {
  products: ["coins", "pass"],
  rows: [
    row({ store: "apple", region: "US", price: 1.1 }),
    row({ store: "play", region: "US", price: 1 }),
    row({ store: "apple", region: "CA", price: 1, currency: "CAD", kind: "auto" }),
    row({ product: "pass", store: "apple", region: "JP", price: 600, currency: "JPY", kind: null }),
    row({ product: "pass", store: "play", region: "JP", price: 650, currency: "JPY" }),
  ],
  missing: [{ product: "pass", region: "TR" }],
};

describe("price_grid", () => {
  it("keeps the given regions some product has, in their order", () => {
    const grid = price_grid(DATA);
    expect(grid.regions).toEqual(["US", "JP"]);
    expect(grid.rows.map(({ product, cells }) => [product, Object.keys(cells).sort()])).toEqual([
      ["coins", ["CA", "US"]],
      ["pass", ["JP"]],
    ]);
    expect(price_grid(DATA, ["CA", "KR", "US"]).regions).toEqual(["CA", "US"]);
  });
});

describe("price_summary", () => {
  it.each([
    // Gaps: US 9.09 %, JP 7.69 %.
    [10, 0],
    [9.09, 1],
    [7, 2],
  ])("counts gaps of at least %s %% (%i)", (threshold, gaps) => {
    expect(price_summary(DATA, threshold)).toEqual({
      products: 2,
      regions: 3,
      rows: 5,
      manual: 4,
      auto: 1,
      gaps,
      missing: 1,
    });
  });

  it("reads a failed read as empty", () => {
    expect(price_summary({ error: "quota" })).toEqual({
      products: 0,
      regions: 0,
      rows: 0,
      manual: 0,
      auto: 0,
      gaps: 0,
      missing: 0,
    });
  });
});

describe("price changes", () => {
  const changes: PriceChange[] = [
    { product: "coins_large", change: "change", from: 104.99, to: 149.99 },
    { product: "coins_large", change: "change", from: 17.43, to: 12 },
    { product: "coins_small", change: "same", from: 0.99, to: 0.99 },
    { product: "remove_ads", change: "new", from: null, to: 2.99 },
    { product: "a_pass", change: "change", from: 5, to: 5 },
  ];

  it("summarises what applying the sheet would change", () => {
    expect(price_change_summary(changes, [{}, {}, {}])).toEqual({
      changed: 3,
      added: 1,
      same: 1,
      up: 1,
      down: 1,
      products: ["a_pass", "coins_large", "remove_ads"],
      pairs: 3,
    });
  });

  it.each<[number | null | undefined, number | null | undefined, number | null]>([
    [100, 150, 50],
    [100, 80, -20],
    [null, 2.99, null],
    [undefined, 2.99, null],
    [0, 1, null],
    [1, null, null],
    [5e-324, 1, null],
  ])("from %s to %s is %s %%", (from, to, pct) => {
    expect(price_change_pct({ from, to })).toBe(pct);
  });
});
