// What the catalogue tab reads: the folder's config as the portfolio summarised it, and the
// tool's comparison of that config with both stores.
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
