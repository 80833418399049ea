// Which stores the analytics card offers, and what its read failure means.
import type { AppRecord } from "../../../lib/app_record";
import type { PortfolioSummary } from "../../../lib/portfolio_app";
import type { AnalyticsCompare, GrowthStore } from "./growth_data";

/** What the growth tab reads of the folder's status summary beside the portfolio's members. */
export interface GrowthSummary extends PortfolioSummary {
  /** The screenshot variants of the config, by id. */
  variants?: readonly string[] | null;
  /** The config names a Google Play reports bucket. */
  playReports?: boolean | null;
}

export interface StoreSides {
  apple: boolean;
  play: boolean;
}

export function store_sides(app: AppRecord, summary: GrowthSummary | null | undefined): StoreSides {
  return { apple: Boolean(app.ios || summary?.apple), play: Boolean(app.android || summary?.play) };
}

/** The stores the app has, the App Store first; once read, only those with daily numbers. */
export function offered_stores(sides: StoreSides, data: AnalyticsCompare | null): GrowthStore[] {
  const stores = (["apple", "play"] as const).filter((store) => sides[store]);
  if (data === null) return stores;
  return stores.filter((store) => (data.series?.[store]?.length ?? 0) > 0);
}

export function says_no_snapshots(error: string | null | undefined): boolean {
  return /no snapshots/i.test(error ?? "");
}

/** Google Play's reports need a bucket in the config before a snapshot can read them. */
export function needs_play_bucket(sides: StoreSides, summary: GrowthSummary | null | undefined): boolean {
  return sides.play && !summary?.playReports;
}
