// Prices in the price sheet's own format, so an exported file can be edited and read back.
import type { PriceData, PriceRow } from "../lib/store_data/prices";
import { csv_text } from "./csv";

const HEADER = ["product", "store", "region", "currency", "price", "start_date", "kind"];

const place = (row: PriceRow) => [row.product, row.store, row.region, row.startDate ?? ""].join("\u001f");

export function price_sheet_csv(data: PriceData | null | undefined): string {
  const rows = data?.rows ?? [];
  // A store derives "auto" prices from a price set by hand; the sheet keeps only the one set by hand.
  const set_by_hand = new Set(rows.filter((row) => row.kind !== "auto").map(place));
  const kept = rows
    .filter((row) => row.kind !== "auto" || !set_by_hand.has(place(row)))
    .sort(
      (a, b) => a.product.localeCompare(b.product) || a.store.localeCompare(b.store) || a.region.localeCompare(b.region),
    );
  return csv_text(
    HEADER,
    kept.map((row) => [row.product, row.store, row.region, row.currency, row.price, row.startDate ?? "", row.kind ?? "manual"]),
  );
}
