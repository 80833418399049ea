// Look-ups in the data state by the keys the screens and reads hold: an app by its key or target,
// a portfolio entry's app, a store account by id, the icon an app shows.
import type { Account } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import type { PortfolioApp } from "../lib/portfolio_app";
import type { DataState } from "./data_state";
import { account_target } from "./read_key";

export function app_by_key(state: DataState, key: string): AppRecord | undefined {
  return state.apps.find((app) => app.key === key);
}

export function app_by_target(state: DataState, target: string): AppRecord | undefined {
  return state.apps.find((app) => app.target === target);
}

/** A portfolio entry names a folder by its path and a store-only app by its target. */
export function app_of_entry(state: DataState, entry: Pick<PortfolioApp, "project">): AppRecord | undefined {
  return state.apps.find((app) => (app.project ? app.project.path === entry.project : app.target === entry.project));
}

/** The account of a store account id, for the lanes and labels of its reads. */
export function account_of(state: DataState, id: string): Account | undefined {
  return state.accounts.find((account) => account.id === id);
}

/** Whether the app or the store account a read's target names is still there; "*" is the whole workspace's. */
export function read_target_listed(state: DataState, target: string): boolean {
  if (target === "*") return true;
  return app_by_target(state, target) !== undefined || state.accounts.some((account) => account_target(account.id) === target);
}

/** The folder's own icon once loaded, else the store's. */
export function icon_of(state: DataState, app: AppRecord): string | null {
  return (app.project ? state.icons[app.project.id] : null) ?? app.storeIcon;
}
