import { describe, expect, it } from "vitest";
import {
  current_price_args,
  matrix_gap,
  missing_list,
  search_cells,
  sheet_in_folder,
  territory_gap,
} from "../../../../src/app/tabs/prices/price_view";
import { change_mark, sheet_comparison, sheet_file, type SheetRow } from "../../../../src/app/tabs/prices/sheet_comparison";
import { price_cells, type PriceCell, type PriceData } from "../../../../src/lib/store_data/prices";

const price = (value: number, currency = "USD") => ({ price: value, currency, kind: "manual" });

function cell(region: string, apple: number | null, play: number | null, options: { gap?: number | null; playCurrency?: string } = {}): PriceCell {
  return {
    region,
    apple: apple === null ? null : price(apple),
    play: play === null ? null : price(play, options.playCurrency),
    scheduled: null,
    gapPct: options.gap ?? null,
  };
}

describe("gap marks", () => {
  it.each([
    { pct: null, matrix: null, territory: { kind: "none" } },
    { pct: 5, matrix: null, territory: { kind: "gap", text: "5.0 %", tone: "ok" } },
    { pct: 9.9, matrix: null, territory: { kind: "gap", text: "9.9 %", tone: "ok" } },
    { pct: 10, matrix: { text: "Δ 10 %", tone: "warn" }, territory: { kind: "gap", text: "10.0 %", tone: "warn" } },
    { pct: 25, matrix: { text: "Δ 25 %", tone: "warn" }, territory: { kind: "gap", text: "25.0 %", tone: "warn" } },
    { pct: 26, matrix: { text: "Δ 26 %", tone: "bad" }, territory: { kind: "gap", text: "26.0 %", tone: "bad" } },
  ])("a gap of $pct %", ({ pct, matrix, territory }) => {
    expect(matrix_gap(pct)).toEqual(matrix);
    expect(territory_gap(cell("US", pct === null ? null : 1, pct === null ? null : 1, { gap: pct }))).toEqual(territory);
  });

  it("calls two prices in different currencies other currency, and one price alone nothing", () => {
    const data: PriceData = {
      products: ["p"],
      rows: [
        { product: "p", store: "apple", region: "DE", currency: "EUR", price: 1 },
        { product: "p", store: "play", region: "DE", currency: "USD", price: 2 },
        { product: "p", store: "apple", region: "US", currency: "USD", price: 1 },
      ],
    };
    const [us, de] = price_cells(data, "p");
    expect(de && territory_gap(de)).toEqual({ kind: "other-currency" });
    expect(us && territory_gap(us)).toEqual({ kind: "none" });
  });
});

describe("the territory search", () => {
  const cells = [cell("US", 1, 1), cell("TR", 1, 1, { playCurrency: "TRY" }), cell("GB", 1, null)];
  it.each([
    ["", ["US", "TR", "GB"]],
    ["  ", ["US", "TR", "GB"]],
    ["tr", ["TR"]],
    ["TRY", ["TR"]],
    ["usd", ["US", "TR", "GB"]],
    ["gb", ["GB"]],
    ["xx", []],
  ])("%j finds %j", (query, regions) => {
    expect(search_cells(cells, query).map((found) => found.region)).toEqual(regions);
  });
});

describe("the current prices' arguments", () => {
  it("ask for equalized App Store prices only while the box is ticked", () => {
    expect(current_price_args(true)).toEqual({ with_automatic: true });
    expect(current_price_args(false)).toEqual({});
  });
});

describe("products not on a store", () => {
  it("lists them with their store, skipping entries that name none", () => {
    expect(missing_list([{ product: "remove_ads", store: "play" }, { product: "coins", store: "apple" }, "odd", null])).toBe(
      "remove_ads (Play), coins (App Store)",
    );
    expect(missing_list(undefined)).toBe("");
  });
});

describe("the sheet inside the folder", () => {
  it.each([
    { csv: "store/prices.csv", folder: "/home/u/star-run", rel: "store/prices.csv" },
    { csv: "/home/u/star-run/store/prices.csv", folder: "/home/u/star-run/", rel: "store/prices.csv" },
    { csv: "C:\\apps\\star\\store\\prices.csv", folder: "C:\\apps\\star", rel: "store/prices.csv" },
    // A neighbour whose name starts like the folder is not inside it.
    { csv: "/home/u/star-run-old/prices.csv", folder: "/home/u/star-run", rel: null },
    { csv: "/tmp/prices.csv", folder: "/home/u/star-run", rel: null },
    { csv: "../elsewhere/prices.csv", folder: "/home/u/star-run", rel: null },
    { csv: "/home/u/star-run/../x/prices.csv", folder: "/home/u/star-run", rel: null },
    { csv: null, folder: "/home/u/star-run", rel: null },
  ])("$csv in $folder: $rel", ({ csv, folder, rel }) => {
    expect(sheet_in_folder(csv, folder)).toBe(rel);
  });
});

function sheet_row(n: number, change: SheetRow["change"] = "change"): SheetRow {
  return { product: `p${n}`, store: "play", region: "US", change, from: 1, to: 2, currency: "USD" };
}

describe("the sheet comparison", () => {
  it("shows at most 200 changed rows and counts the rest, leaving unchanged rows out of table and chips", () => {
    const diff = [...Array.from({ length: 250 }, (_, n) => sheet_row(n)), { ...sheet_row(999, "same"), to: 1 }];
    const compared = sheet_comparison({ diff, changed: diff.slice(0, 250) });
    expect(compared.rows).toHaveLength(200);
    expect(compared.rows[199]?.product).toBe("p199");
    expect(compared.more).toBe(50);
    expect(compared.summary).toMatchObject({ changed: 250, up: 250, products: expect.arrayContaining(["p0", "p249"]), pairs: 250 });
  });

  it("has nothing more to count below the cap, and nothing at all without data", () => {
    expect(sheet_comparison({ diff: [sheet_row(1), sheet_row(2, "new")], changed: [{}, {}] })).toMatchObject({ more: 0, summary: { changed: 1, added: 1 } });
    expect(sheet_comparison(null)).toMatchObject({ rows: [], more: 0, summary: { pairs: 0 } });
  });

  it.each([
    { choice: { csv: "/home/u/Desktop/summer prices.csv" }, csv: "store/prices.csv", file: "summer prices.csv" },
    { choice: {}, csv: "store\\prices-2.csv", file: "prices-2.csv" },
    { choice: {}, csv: null, file: "prices.csv" },
  ])("names the sheet $file", ({ choice, csv, file }) => {
    expect(sheet_file(choice, csv)).toBe(file);
  });

  it.each([
    { row: { ...sheet_row(1), change: "new" as const, from: null }, mark: { kind: "new" } },
    { row: { ...sheet_row(1), from: 104.99, to: 149.99 }, mark: { kind: "pct", text: "+42.9 %", tone: "warn" } },
    { row: { ...sheet_row(1), from: 2, to: 1.5 }, mark: { kind: "pct", text: "−25.0 %", tone: "ok" } },
    { row: { ...sheet_row(1), from: null, to: 1 }, mark: { kind: "none" } },
  ])("marks a change of $row.from to $row.to", ({ row, mark }) => {
    expect(change_mark(row)).toEqual(mark);
  });
});
