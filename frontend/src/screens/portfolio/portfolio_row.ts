// One app as the portfolio screen shows it, and the studio groups the rows are drawn in.
import type { Studio } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import type { CachedHealth } from "../../data/saved_health";
import type { AttentionItem } from "../../lib/attention";
import type { PortfolioApp } from "../../lib/portfolio_app";

export interface PortfolioRow {
  app: AppRecord;
  /** The app's portfolio entry. */
  e: PortfolioApp | undefined;
  /** The app's entry of the last live read. */
  l: PortfolioApp | undefined;
  att: readonly AttentionItem[];
  attention: number;
  blockers: number;
  /** The newest release date of the live entry, else when the folder was added. */
  updated: string | null;
}

/** Rows of one studio; `studio` null holds the apps without one (or whose studio is gone). */
export interface PortfolioGroup {
  studio: Studio | null;
  rows: readonly PortfolioRow[];
}

/** What the two layouts draw. */
export interface PortfolioLayoutProps {
  groups: readonly PortfolioGroup[];
  /** Group headings are drawn only when grouping by studio is on and studios exist. */
  grouped: boolean;
  healthOf(app: AppRecord): CachedHealth | null;
}
