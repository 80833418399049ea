// Which apps a turned-off Google API keeps from being read: the Play part of each app's cached
// health and the Play side of its last live read. A retry reads those apps again.
import type { AppRecord } from "../../lib/app_record";
import { is_error_part } from "../../lib/store_data/read_part";
import { blocked_apis, type AppErrors, type BlockedApi } from "../../lib/store_errors";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioRow } from "./portfolio_row";

function play_errors(row: PortfolioRow, health: CachedHealth | null): AppErrors["errors"] {
  const part = health?.h.play;
  return [is_error_part(part) ? part : null, row.l?.storeErrors?.android];
}

export interface BlockedReads {
  groups: BlockedApi[];
  /** The apps named in the groups: what "Check again" reads. */
  apps: AppRecord[];
  /** One of them failed on Google Play in the live read, which only a live read can mend. */
  live: boolean;
}

export function blocked_reads(rows: readonly PortfolioRow[], healthOf: (app: AppRecord) => CachedHealth | null): BlockedReads {
  const errors = rows.map((row) => ({ row, entry: { app: row.app.name, errors: play_errors(row, healthOf(row.app)) } }));
  const blocked = errors.filter(({ entry }) => blocked_apis([entry]).length > 0).map(({ row }) => row);
  return {
    groups: blocked_apis(errors.map(({ entry }) => entry)),
    apps: blocked.map((row) => row.app),
    live: blocked.some((row) => Boolean(row.l?.storeErrors?.android)),
  };
}
