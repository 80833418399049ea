// What the catalogue tab reads: the folder's config as the portfolio summarised it, and the
// tool's comparison of that config with both stores.
import { count, list, number, record, record_with, text, type Reader } from "../../../lib/answer_shape";
import type { PortfolioApp, PortfolioSummary } from "../../../lib/portfolio_app";
import type { CatalogReportData } from "../../../exports/catalog_report";
import type { CatalogConfig } from "../../../lib/store_data/catalog";

export interface CatalogSummary extends PortfolioSummary, Omit<CatalogConfig, "catalog"> {
  readonly name?: string | null;
}

/** The comparison as the tab and its Markdown export read it. */
export type CatalogComparison = CatalogReportData;

export function catalog_summary(status: PortfolioApp | undefined): CatalogSummary | null {
  return (status?.summary as CatalogSummary | null | undefined) ?? null;
}

/** Which stores the app has a side on, by the ids of its status. */
export function status_stores(status: PortfolioApp | undefined): { ios: boolean; android: boolean } {
  const platforms = status?.app?.platforms;
  return { ios: Boolean(platforms?.ios), android: Boolean(platforms?.android) };
}

export const read_catalog_diff: Reader<CatalogComparison> = (value) => {
  const read = record({
    rows: list(record_with({ id: text, store: text, level: text, msg: text, code: text }, ["id", "store"])),
    parity: list(record_with({ id: text, region: text, currency: text, apple: number, play: number, diffPct: number }, ["id"])),
    errors: count,
  })(value);
  if (read === null) return null;
  // A row of unknown level counts as a warning: it says something is off without saying how badly.
  const rows = read.rows?.map((row) => ({ ...row, level: row.level ?? "warn", msg: row.msg ?? "" })) ?? null;
  return { ...read, rows };
};
