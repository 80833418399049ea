// Apps the stores have not been read for yet: shown, on a store, and without a live entry. A new
// folder or an imported app stays one until a live portfolio read covers it.
import type { AppRecord } from "../lib/app_record";
import { stores_of_app } from "./app_reading";
import type { PortfolioLookup } from "./portfolio_lookup";

type Lookup = Pick<PortfolioLookup, "statusFor" | "liveFor">;

export function is_unread_app(app: AppRecord, lookup: Lookup): boolean {
  if (app.ignored || app.project?.missing === true || lookup.liveFor(app) !== undefined) return false;
  const stores = stores_of_app(app, lookup.statusFor(app));
  return stores.apple || stores.play;
}

export function has_unread_apps(apps: readonly AppRecord[], lookup: Lookup): boolean {
  return apps.some((app) => is_unread_app(app, lookup));
}
