// Portfolio rows with only the members a case needs: a folder app, a store-only app or a missing
// folder, and the portfolio entries of a folder check and of a live read.
import type { AppRecord, ListedStoreApp } from "../../src/lib/app_record";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import type { ReleaseEntry } from "../../src/lib/release_model";
import type { PortfolioRow } from "../../src/screens/portfolio/portfolio_row";
import { folder } from "./app_list_inputs";

export const BUNDLE = "com.example.run";
export const PACKAGE = "com.example.run.android";

function listed(store: "ios" | "android"): ListedStoreApp {
  const id = store === "ios" ? "6450012345" : PACKAGE;
  const bundleId = store === "ios" ? BUNDLE : PACKAGE;
  return { key: `${store}:acct:${id}`, account: "acct", store, app: { store, id, bundleId, name: "Run", icon: null } };
}

export type AppKind = "folder" | "store" | "missing";

/** An app with the given store apps; a folder app keeps its sides in its entry unless `listed`. */
export function app_record(kind: AppKind, sides: { ios?: boolean; android?: boolean } = {}): AppRecord {
  const project = kind === "store" ? null : { ...folder("run"), missing: kind === "missing" };
  return {
    key: project ? project.id : "store:ios:acct:6450012345",
    target: project ? project.id : "store:ios:acct:6450012345",
    name: "Run",
    project,
    ios: sides.ios ? listed("ios") : null,
    android: sides.android ? listed("android") : null,
    studio: null,
    pairing: kind === "store" ? "single" : "folder",
    ignoreKeys: [],
    ignored: false,
    ignoredStores: [],
    sideKeys: { ios: null, android: null },
    storeIcon: null,
  };
}

/** A portfolio entry that lists the given platforms, with more members as a case needs them. */
export function entry(platforms: { ios?: boolean; android?: boolean }, more: Partial<PortfolioApp> = {}): PortfolioApp {
  return {
    app: {
      name: "Star Run",
      platforms: {
        ...(platforms.ios ? { ios: { bundleId: BUNDLE } } : {}),
        ...(platforms.android ? { android: { packageName: PACKAGE } } : {}),
      },
    },
    check: { problems: [], warnings: [] },
    errors: [],
    ...more,
  };
}

export function live_entry(platforms: { ios?: boolean; android?: boolean }, all: ReleaseEntry[], more: Partial<PortfolioApp> = {}): PortfolioApp {
  return entry(platforms, { release: { source: "live", all }, ...more });
}

export function row(app: AppRecord, e?: PortfolioApp, l?: PortfolioApp): PortfolioRow {
  return { app, e, l, att: [], attention: 0, blockers: 0, updated: null };
}
