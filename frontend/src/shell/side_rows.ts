// Each app with the line the side bar shows for it.
import type { DataValue } from "../data/data_provider";
import type { CachedHealth } from "../data/saved_health";
import type { AppRecord } from "../lib/app_record";
import { attention_items, type HealthData } from "../lib/attention";
import { KeptRows } from "../lib/kept_rows";
import type { PortfolioApp } from "../lib/portfolio_app";
import { app_status_line } from "../lib/status_line";
import type { SideRow } from "./side_groups";

export function side_row(
  app: AppRecord,
  status: PortfolioApp | undefined,
  live: PortfolioApp | undefined,
  health: HealthData | null,
): SideRow {
  const line = app_status_line({
    folderMissing: app.project?.missing === true,
    releases: (live ?? status)?.release?.all ?? [],
    attention: attention_items(app.key, app.name, status, live, health),
    read: live !== undefined,
    storeOnly: app.project === null,
  });
  return { app, line };
}

/** What the rows of the last build are kept in, so an app whose data did not change keeps its row. */
export type KeptSideRows = KeptRows<Parameters<typeof side_row>, SideRow>;

export function kept_side_rows(): KeptSideRows {
  return new KeptRows(side_row);
}

export function side_rows(
  data: Pick<DataValue, "apps" | "statusFor" | "liveFor">,
  healthOf: (app: AppRecord) => CachedHealth | null,
  kept = kept_side_rows(),
): SideRow[] {
  return kept.rows(
    data.apps.map((app) => [app.key, [app, data.statusFor(app), data.liveFor(app), healthOf(app)?.h ?? null]] as const),
  );
}
