// Apps and rows for the portfolio's helpers, built with only the members a case needs.
import type { ProjectView, Studio } from "../../../src/host/host_records";
import type { AppRecord, ListedStoreApp } from "../../../src/lib/app_record";
import type { AttentionItem } from "../../../src/lib/attention";
import type { PortfolioApp } from "../../../src/lib/portfolio_app";
import type { ReleaseEntry } from "../../../src/lib/release_model";
import type { PortfolioRow } from "../../../src/screens/portfolio/portfolio_row";

export const studio = (id: string, name = id): Studio => ({ id, name, color: "indigo", logo: null, created: "2025-01-01T00:00:00Z" });

function listed(store: "ios" | "android", id: string, bundleId: string, name: string): ListedStoreApp {
  return { key: `${store}:acct:${id}`, account: "acct", store, app: { store, id, bundleId, name, icon: null } };
}

export interface AppOptions {
  studio?: string | null;
  folder?: string | null;
  added?: string;
  ios?: string | null;
  android?: string | null;
  ignored?: boolean;
}

/** A folder app ("folder" is its path) or, with folder null, a store-only app. */
export function app(name: string, options: AppOptions = {}): AppRecord {
  const path = options.folder === undefined ? `/work/apps/${name.toLowerCase()}` : options.folder;
  const project: ProjectView | null =
    path === null
      ? null
      : { id: `p-${name}`, path, name, playAccount: null, appleAccount: null, added: options.added ?? "", missing: false, ferroquillPin: null };
  const key = project ? project.id : `store:${name}`;
  return {
    key,
    target: key,
    name,
    project,
    ios: options.ios ? listed("ios", `id-${name}`, options.ios, name) : null,
    android: options.android ? listed("android", options.android, options.android, name) : null,
    studio: options.studio ?? null,
    pairing: path === null ? "single" : "folder",
    ignoreKeys: [`project:${key}`],
    ignored: options.ignored ?? false,
    ignoredStores: [],
    sideKeys: { ios: null, android: null },
    storeIcon: null,
  };
}

/** The live entry of an app with the given releases. */
export const live = (...all: ReleaseEntry[]): PortfolioApp => ({ release: { source: "live", all } });

export function item(tone: "bad" | "warn", text: string, tab: AttentionItem["tab"] = "checks", name = "App"): AttentionItem {
  return { app: name, projectId: `p-${name}`, tone, text, tab };
}

export function row(record: AppRecord, more: Partial<PortfolioRow> = {}): PortfolioRow {
  const att = more.att ?? [];
  return {
    app: record,
    e: undefined,
    l: undefined,
    att,
    attention: att.length,
    blockers: att.filter((entry) => entry.tone === "bad").length,
    updated: null,
    ...more,
  };
}
