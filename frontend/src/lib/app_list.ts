// The portfolio's apps, made anew whenever their inputs change: each app folder with the store
// apps that its links or its config name, then the store apps without a folder, paired where an
// iOS and an Android app are one app, single otherwise.
import type { Account, Overrides, ProjectView, Store } from "../host/host_records";
import { store_target, type AppRecord, type ListedStoreApp, type Pairing } from "./app_record";
import {
  app_ignore_key,
  ignore_state,
  ignored_account_ids,
  project_ignore_key,
  project_side_key,
} from "./ignore_rules";
import { pair_store_apps } from "./pairing";
import type { PortfolioSummary } from "./portfolio_app";
import { StoreAppPool } from "./store_app_pool";
import { store_app_key, type StoreAppEntry } from "./store_apps";

/** The last portfolio summary of a folder, when there is one. */
export type FolderSummaryLookup = (folder: ProjectView) => PortfolioSummary | null | undefined;

/** The store ids a folder's config names; empty texts where it names none. */
interface FolderIds {
  apple: { appId: string; bundleId: string } | null;
  play: { packageName: string } | null;
}

const text = (value: unknown) => (typeof value === "string" ? value : "");

function folder_ids(summary: PortfolioSummary | null | undefined): FolderIds {
  const apple = summary?.apple;
  const play = summary?.play;
  return {
    apple: apple ? { appId: text(apple.appId), bundleId: text(apple.bundleId) } : null,
    play: play ? { packageName: text(play.packageName) } : null,
  };
}

function group_by(apps: readonly ListedStoreApp[], id_of: (app: ListedStoreApp) => string | null): Map<string, ListedStoreApp[]> {
  const groups = new Map<string, ListedStoreApp[]>();
  for (const app of apps) {
    const id = id_of(app);
    if (!id) continue; // an empty id names no app
    const group = groups.get(id);
    if (group) group.push(app);
    else groups.set(id, [app]);
  }
  return groups;
}

/** The first app of the folder's own account for that store, else the first of any account. */
function first_own(apps: readonly ListedStoreApp[], folder: ProjectView): ListedStoreApp | null {
  const own = (app: ListedStoreApp) => app.account === (app.store === "ios" ? folder.appleAccount : folder.playAccount);
  return apps.find(own) ?? apps[0] ?? null;
}

class AppListBuilder {
  private readonly ignored: Set<string>;
  private readonly account_studio: Map<string, string | null>;
  /** The studio the user gave an app, by "project:" and folder id or by store app key. */
  private readonly app_studio = new Map<string, string>();
  private readonly links_of = new Map<string, string[]>();
  private readonly linked = new Set<string>();
  readonly pool: StoreAppPool;
  private readonly ios_by_app_id: Map<string, ListedStoreApp[]>;
  private readonly ios_by_bundle_id: Map<string, ListedStoreApp[]>;
  private readonly android_by_package: Map<string, ListedStoreApp[]>;

  constructor(
    accounts: readonly Account[],
    private readonly overrides: Overrides,
    store_apps: ReadonlyMap<string, readonly StoreAppEntry[]>,
  ) {
    this.ignored = new Set(overrides.ignored);
    this.account_studio = new Map(accounts.map((account) => [account.id, account.studio ?? null]));
    for (const { key, studio } of overrides.appStudio) if (studio && !this.app_studio.has(key)) this.app_studio.set(key, studio);
    for (const { key, project } of overrides.links) {
      this.linked.add(key);
      const keys = this.links_of.get(project);
      if (keys) keys.push(key);
      else this.links_of.set(project, [key]);
    }
    const ignored_accounts = ignored_account_ids(overrides.ignored);
    this.pool = new StoreAppPool(
      accounts
        .filter((account) => !ignored_accounts.has(account.id))
        .flatMap((account) =>
          (store_apps.get(account.id) ?? []).map((app) => ({
            key: store_app_key(app.store, account.id, app.id),
            account: account.id,
            store: app.store,
            app,
          })),
        ),
    );
    this.ios_by_app_id = group_by(this.pool.apps, (app) => (app.store === "ios" ? app.app.id : null));
    this.ios_by_bundle_id = group_by(this.pool.apps, (app) => (app.store === "ios" ? app.app.bundleId : null));
    this.android_by_package = group_by(this.pool.apps, (app) => (app.store === "android" ? app.app.id : null));
  }

  private studio_of_account(account: string | null | undefined): string | null {
    return account ? (this.account_studio.get(account) ?? null) : null;
  }

  /** A free app with this id that no link names, taken for the folder. */
  private take_by_id(folder: ProjectView, groups: Map<string, ListedStoreApp[]>, id: string): ListedStoreApp | null {
    const candidates = (groups.get(id) ?? []).filter((app) => this.pool.is_free(app) && !this.linked.has(app.key));
    const app = first_own(candidates, folder);
    return app && this.pool.take(app.key);
  }

  folder_record(folder: ProjectView, ids: FolderIds): AppRecord {
    const linked = this.pool.free_of(this.links_of.get(folder.id) ?? []);
    const linked_side = (store: Store) => first_own(linked.filter((app) => app.store === store), folder);
    let ios = this.take_side(linked_side("ios"));
    let android = this.take_side(linked_side("android"));
    if (!ios && ids.apple) {
      ios =
        this.take_by_id(folder, this.ios_by_app_id, ids.apple.appId) ??
        this.take_by_id(folder, this.ios_by_bundle_id, ids.apple.bundleId);
    }
    if (!android && ids.play) android = this.take_by_id(folder, this.android_by_package, ids.play.packageName);

    const studio =
      this.app_studio.get(project_ignore_key(folder.id)) ??
      this.studio_of_account(folder.appleAccount) ??
      this.studio_of_account(folder.playAccount) ??
      this.studio_of_account(ios?.account) ??
      this.studio_of_account(android?.account);
    const side_keys = { ios: project_side_key(folder.id, "ios"), android: project_side_key(folder.id, "android") };
    const present: Partial<Record<Store, string>> = {};
    if (ios || ids.apple || folder.appleAccount) present.ios = side_keys.ios;
    if (android || ids.play || folder.playAccount) present.android = side_keys.android;
    return {
      key: folder.id,
      target: folder.id,
      name: folder.name,
      project: folder,
      studio,
      pairing: "folder",
      ignoreKeys: [project_ignore_key(folder.id), side_keys.ios, side_keys.android],
      sideKeys: side_keys,
      ...this.sides_shown(ios, android, project_ignore_key(folder.id), present),
    };
  }

  private take_side(app: ListedStoreApp | null): ListedStoreApp | null {
    return app && this.pool.take(app.key);
  }

  /**
   * A folder's app seen through another account than the one that took it: the same app ids
   * turn up once per account that can see them, and the folder already shows the app.
   */
  take_folder_identities(all_ids: readonly FolderIds[]): void {
    const identities = new Set<string>();
    // A config that names no id must not hide every app whose id is empty too.
    const add = (identity: string, id: string) => id !== "" && identities.add(identity + id);
    for (const { apple, play } of all_ids) {
      add("ios:id:", apple?.appId ?? "");
      add("ios:bundle:", apple?.bundleId ?? "");
      add("android:", play?.packageName ?? "");
    }
    for (const app of this.pool.free()) {
      const seen =
        app.store === "ios"
          ? identities.has(`ios:id:${app.app.id}`) || identities.has(`ios:bundle:${app.app.bundleId}`)
          : identities.has(`android:${app.app.id}`);
      if (seen) this.pool.take(app.key);
    }
  }

  store_only_record(ios: ListedStoreApp | null, android: ListedStoreApp | null, pairing: Pairing): AppRecord {
    const target = store_target(ios, android);
    const present: Partial<Record<Store, string>> = {};
    if (ios) present.ios = app_ignore_key(ios.key);
    if (android) present.android = app_ignore_key(android.key);
    const studio =
      (ios && this.app_studio.get(ios.key)) ??
      (android && this.app_studio.get(android.key)) ??
      this.studio_of_account(ios?.account) ??
      this.studio_of_account(android?.account);
    return {
      key: target,
      target,
      name: ios?.app.name || android?.app.name || "?",
      project: null,
      studio,
      pairing,
      ignoreKeys: [present.ios, present.android].filter((key) => key !== undefined),
      sideKeys: { ios: present.ios ?? null, android: present.android ?? null },
      ...this.sides_shown(ios, android, null, present),
    };
  }

  // The app keeps its name, key and icon when a side is ignored, so it stays the same app on
  // every screen and its saved reads still find it; only the ignored side's store app is hidden.
  private sides_shown(
    ios: ListedStoreApp | null,
    android: ListedStoreApp | null,
    whole_key: string | null,
    present: Partial<Record<Store, string>>,
  ): Pick<AppRecord, "ios" | "android" | "ignored" | "ignoredStores" | "storeIcon"> {
    const { ignored, ignoredStores } = ignore_state(this.ignored, whole_key, present);
    return {
      ios: ignoredStores.includes("ios") ? null : ios,
      android: ignoredStores.includes("android") ? null : android,
      ignored,
      ignoredStores,
      storeIcon: ios?.app.icon ?? android?.app.icon ?? null,
    };
  }

  pair_store_apps() {
    return pair_store_apps(this.pool, this.overrides, this.account_studio);
  }
}

/**
 * The app list: the app folders in list order, then the paired store apps in the order they were
 * paired, then every store app left, each alone.
 */
export function build_app_list(
  folders: readonly ProjectView[],
  accounts: readonly Account[],
  overrides: Overrides,
  summary_of: FolderSummaryLookup,
  store_apps: ReadonlyMap<string, readonly StoreAppEntry[]>,
): AppRecord[] {
  const builder = new AppListBuilder(accounts, overrides, store_apps);
  const ids = folders.map((folder) => folder_ids(summary_of(folder)));
  const records = folders.map((folder, n) => builder.folder_record(folder, ids[n] ?? folder_ids(null)));
  builder.take_folder_identities(ids);
  for (const pair of builder.pair_store_apps()) records.push(builder.store_only_record(pair.ios, pair.android, pair.pairing));
  for (const app of builder.pool.apps) {
    if (!builder.pool.take(app.key)) continue;
    records.push(builder.store_only_record(app.store === "ios" ? app : null, app.store === "android" ? app : null, "single"));
  }
  return records;
}
