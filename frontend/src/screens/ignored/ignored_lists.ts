// What the ignored screen lists: the apps left out wholly or on one store, the accounts left out,
// and, per app, the store ids it still shows.
import type { Account, Store } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import { ignored_account_ids, STORES } from "../../lib/ignore_rules";
import type { PortfolioApp } from "../../lib/portfolio_app";

export function ignored_apps(apps: readonly AppRecord[], locale: string): AppRecord[] {
  return apps.filter((app) => app.ignored || app.ignoredStores.length > 0).sort((a, b) => a.name.localeCompare(b.name, locale));
}

export function ignored_accounts(accounts: readonly Account[], ignored: readonly string[]): Account[] {
  const ids = ignored_account_ids(ignored);
  return accounts.filter((account) => ids.has(account.id));
}

export interface ShownSide {
  store: Store;
  /** The bundle id (iOS) or the package name (Android). */
  id: string;
}

const known = (id: string | null | undefined) => (typeof id === "string" && id.trim() !== "" ? id.trim() : null);

/**
 * The sides an app still shows, each with its id: the store app's own, else what the folder's last
 * portfolio read names. An ignored side is not shown; it has its button instead.
 */
export function shown_sides(app: AppRecord, entry: PortfolioApp | undefined): ShownSide[] {
  const ids: Record<Store, string | null> = {
    ios: known(app.ios?.app.bundleId) ?? known(entry?.app?.platforms?.ios?.bundleId) ?? known(entry?.summary?.apple?.bundleId),
    android: known(app.android?.app.id) ?? known(entry?.app?.platforms?.android?.packageName) ?? known(entry?.summary?.play?.packageName),
  };
  return STORES.flatMap((store) => {
    const id = ids[store];
    return id !== null && !app.ignoredStores.includes(store) ? [{ store, id }] : [];
  });
}
