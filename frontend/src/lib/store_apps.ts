// The store apps each account can see, as the app list reads them from the saved "apps.list"
// reads. What the host hands over is the tool's result as it was stored, possibly by an older or
// newer tool, so anything unexpected is dropped or defaulted here and never throws.
import type { Account, AccountKind, Store } from "../host/host_records";

/** One app of an account's store app list. */
export interface StoreAppEntry {
  store: Store;
  /** The App Store app id, or the Google Play package name. */
  id: string;
  bundleId: string;
  name: string;
  icon: string | null;
}

/** The text that names one store app everywhere: "ios:" or "android:", account id, ":", app id. */
export function store_app_key(store: Store, account: string, id: string): string {
  return `${store}:${account}:${id}`;
}

export function store_of_kind(kind: AccountKind): Store {
  return kind === "apple" ? "ios" : "android";
}

type Members = Record<string, unknown>;

function members_of(value: unknown): Members | null {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Members) : null;
}

function text_of(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

function store_app_entry(value: unknown, account_store: Store | null): StoreAppEntry | null {
  const app = members_of(value);
  if (!app) return null;
  const id = text_of(app["id"]);
  const named = app["store"];
  const store = named === "ios" || named === "android" ? named : account_store;
  if (id === "" || store === null) return null;
  // A Play app's bundle id is its package name; a list that leaves it out still pairs by it.
  const bundleId = text_of(app["bundleId"]) || (store === "android" ? id : "");
  const icon = text_of(app["icon"]);
  return { store, id, bundleId, name: text_of(app["name"]), icon: icon === "" ? null : icon };
}

/**
 * The apps of one account's stored list (`{apps: [...]}`), in list order, the first of each id.
 * An app that does not say its store takes the store of the account's kind.
 */
export function store_app_list(value: unknown, kind: AccountKind | null): StoreAppEntry[] {
  const apps = members_of(value)?.["apps"];
  if (!Array.isArray(apps)) return [];
  const account_store = kind === null ? null : store_of_kind(kind);
  const seen = new Set<string>();
  const entries: StoreAppEntry[] = [];
  for (const item of apps) {
    const entry = store_app_entry(item, account_store);
    if (!entry || seen.has(`${entry.store}:${entry.id}`)) continue;
    seen.add(`${entry.store}:${entry.id}`);
    entries.push(entry);
  }
  return entries;
}

/**
 * The store apps per account id from the `store_apps_cached` answer: one list per element with a
 * text `account` whose `entry` holds a stored list; accounts never read have none.
 */
export function store_apps_by_account(answer: unknown, accounts: readonly Account[]): Map<string, StoreAppEntry[]> {
  const kinds = new Map(accounts.map((account) => [account.id, account.kind]));
  const by_account = new Map<string, StoreAppEntry[]>();
  if (!Array.isArray(answer)) return by_account;
  for (const element of answer) {
    const account = members_of(element)?.["account"];
    const entry = members_of(members_of(element)?.["entry"]);
    if (typeof account !== "string" || !entry || by_account.has(account)) continue;
    by_account.set(account, store_app_list(entry["value"], kinds.get(account) ?? null));
  }
  return by_account;
}
