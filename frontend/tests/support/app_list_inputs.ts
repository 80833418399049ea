// Small inputs of the app list: accounts, folders, store apps and overrides with only the members a
// case needs written out.
import type { Account, Overrides, ProjectView } from "../../src/host/host_records";
import { build_app_list } from "../../src/lib/app_list";
import type { AppRecord } from "../../src/lib/app_record";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";
import type { StoreAppEntry } from "../../src/lib/store_apps";

export const APPLE = "a000000000000001";
export const APPLE_2 = "a000000000000002";
export const PLAY = "b000000000000001";
export const PLAY_2 = "b000000000000002";

export function account(id: string, kind: Account["kind"], studio: string | null = null): Account {
  return { id, label: id, kind, created: "", studio, profile: null, developerId: null };
}

export function folder(id: string, accounts: { apple?: string; play?: string } = {}): ProjectView {
  return {
    id,
    path: `/home/dev/apps/${id}`,
    name: `Folder ${id}`,
    playAccount: accounts.play ?? null,
    appleAccount: accounts.apple ?? null,
    added: "",
    missing: false,
    ferroquillPin: null,
  };
}

export function ios_app(id: string, bundleId: string, name = bundleId, icon: string | null = null): StoreAppEntry {
  return { store: "ios", id, bundleId, name, icon };
}

export function android_app(packageName: string, name = packageName, icon: string | null = null): StoreAppEntry {
  return { store: "android", id: packageName, bundleId: packageName, name, icon };
}

export function overrides(more: Partial<Overrides> = {}): Overrides {
  return { pairs: [], unpairs: [], links: [], appStudio: [], ignored: [], ...more };
}

export interface ListInputs {
  folders?: ProjectView[];
  accounts?: Account[];
  overrides?: Overrides;
  /** Folder summaries by folder id. */
  summaries?: Record<string, PortfolioSummary>;
  apps?: Record<string, StoreAppEntry[]>;
}

export const DEFAULT_ACCOUNTS = [account(APPLE, "apple"), account(PLAY, "play")];

export function app_list(inputs: ListInputs): AppRecord[] {
  return build_app_list(
    inputs.folders ?? [],
    inputs.accounts ?? DEFAULT_ACCOUNTS,
    inputs.overrides ?? overrides(),
    (project) => inputs.summaries?.[project.id],
    new Map(Object.entries(inputs.apps ?? {})),
  );
}

/** Each record as its key, pairing and the keys of its shown sides. */
export function outline(records: readonly AppRecord[]): [string, string, string | null, string | null][] {
  return records.map((record) => [record.key, record.pairing, record.ios?.key ?? null, record.android?.key ?? null]);
}
