// The prices tab: one cell per product and region with both stores' prices and the gap between them.
import { compare_text, part_data, type ReadPart } from "./read_part";
import { change_pct } from "./growth";

/** The key territories, shown first and in this order; other regions follow by code. */
export const PRICE_REGIONS: readonly string[] = ["US", "GB", "DE", "FR", "JP", "KR", "BR", "IN", "TR", "MX"];

export interface PriceRow {
  readonly product: string;
  readonly store: string;
  readonly region: string;
  readonly currency: string;
  readonly price: number;
  readonly kind?: string | null;
  readonly startDate?: string | null;
}

export interface PriceData {
  readonly products?: readonly string[] | null;
  readonly rows?: readonly PriceRow[] | null;
  readonly missing?: readonly unknown[] | null;
}

export interface CellPrice {
  price: number;
  currency: string;
  kind: string;
  startDate?: string;
}

export interface PriceCell {
  region: string;
  apple: CellPrice | null;
  play: CellPrice | null;
  scheduled: CellPrice | null;
  gapPct: number | null;
}

export interface PriceGrid {
  regions: string[];
  rows: { product: string; cells: Record<string, PriceCell> }[];
}

export interface PriceSummary {
  products: number;
  regions: number;
  rows: number;
  manual: number;
  auto: number;
  gaps: number;
  missing: number;
}

export interface PriceChange {
  readonly product: string;
  readonly change: "same" | "change" | "new";
  readonly from?: number | null | undefined;
  readonly to?: number | null | undefined;
}

export interface PriceChangeSummary {
  changed: number;
  added: number;
  same: number;
  up: number;
  down: number;
  products: string[];
  pairs: number;
}

export function compare_regions(a: string, b: string): number {
  const rank = (region: string) => {
    const index = PRICE_REGIONS.indexOf(region);
    return index === -1 ? PRICE_REGIONS.length : index;
  };
  return rank(a) - rank(b) || compare_text(a, b);
}

function cell_price(row: PriceRow): CellPrice {
  const price: CellPrice = { price: row.price, currency: row.currency, kind: row.kind ?? "manual" };
  if (row.startDate) price.startDate = row.startDate;
  return price;
}

function gap_pct(apple: CellPrice | null, play: CellPrice | null): number | null {
  if (!apple || !play || apple.currency !== play.currency) return null;
  const larger = Math.max(apple.price, play.price);
  return larger > 0 ? (Math.abs(apple.price - play.price) / larger) * 100 : null;
}

export function price_cells(data: ReadPart<PriceData>, product: string): PriceCell[] {
  const cells = new Map<string, PriceCell>();
  for (const row of part_data(data)?.rows ?? []) {
    if (row.product !== product) continue;
    let cell = cells.get(row.region);
    if (!cell) {
      cell = { region: row.region, apple: null, play: null, scheduled: null, gapPct: null };
      cells.set(row.region, cell);
    }
    const price = cell_price(row);
    if (row.store === "play") {
      cell.play = price;
    } else if (row.store === "apple") {
      if (row.startDate) cell.scheduled ??= price;
      // A price set by hand wins over one Apple derived from another territory.
      else if (!cell.apple || (cell.apple.kind === "auto" && price.kind !== "auto")) cell.apple = price;
    }
  }
  for (const cell of cells.values()) cell.gapPct = gap_pct(cell.apple, cell.play);
  return [...cells.values()].sort((a, b) => compare_regions(a.region, b.region));
}

export function price_grid(data: ReadPart<PriceData>, regions: readonly string[] = PRICE_REGIONS): PriceGrid {
  const rows = (part_data(data)?.products ?? []).map((product) => ({
    product,
    cells: Object.fromEntries(price_cells(data, product).map((cell) => [cell.region, cell])),
  }));
  return {
    regions: regions.filter((region) => rows.some((row) => region in row.cells)),
    rows,
  };
}

export function price_summary(data: ReadPart<PriceData>, gapThreshold = 10): PriceSummary {
  const prices = part_data(data);
  const rows = prices?.rows ?? [];
  const products = prices?.products ?? [];
  const auto = rows.filter((row) => row.kind === "auto").length;
  const gaps = products
    .flatMap((product) => price_cells(prices, product))
    .filter((cell) => cell.gapPct !== null && cell.gapPct >= gapThreshold).length;
  return {
    products: products.length,
    regions: new Set(rows.map((row) => row.region)).size,
    rows: rows.length,
    manual: rows.length - auto,
    auto,
    gaps,
    missing: prices?.missing?.length ?? 0,
  };
}

const is_price = (value: number | null | undefined): value is number =>
  typeof value === "number" && Number.isFinite(value);

export function price_change_summary(
  changes: readonly PriceChange[],
  pairs: readonly unknown[],
): PriceChangeSummary {
  const count = (change: PriceChange["change"]) => changes.filter((entry) => entry.change === change).length;
  const moved = (direction: 1 | -1) =>
    changes.filter(
      ({ from, to }) => is_price(from) && is_price(to) && Math.sign(to - from) === direction,
    ).length;
  return {
    changed: count("change"),
    added: count("new"),
    same: count("same"),
    up: moved(1),
    down: moved(-1),
    products: [...new Set(changes.filter((entry) => entry.change !== "same").map((entry) => entry.product))].sort(
      compare_text,
    ),
    pairs: pairs.length,
  };
}

export function price_change_pct(change: Pick<PriceChange, "from" | "to">): number | null {
  const { from, to } = change;
  return is_price(from) && is_price(to) ? change_pct(from, to) : null;
}
