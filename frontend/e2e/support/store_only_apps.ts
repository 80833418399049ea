// The fixture's store-only apps exactly as the page names them: the page's own app list over what
// the fixture's host hands it, so a pair of store apps is one app under one target, and the store
// ids the host reads back from that target when it asks the tool about the app.
import type { Account, Overrides, ProjectView, StoreAppsEntry } from "../../src/host/host_records";
import { build_app_list } from "../../src/lib/app_list";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";
import { store_apps_by_account } from "../../src/lib/store_apps";
import type { StoreSides } from "./portfolio";
import type { SampleApp, SampleStore } from "./sample_store";

export interface StoreOnlyApp extends StoreSides {
  /** The page's target of the app: "store:" and its sides. */
  target: string;
  app: SampleApp;
}

/** What the page builds its app list from, as the fixture's host answers it. */
export interface AppListInputs {
  projects: readonly ProjectView[];
  accounts: readonly Account[];
  overrides: Overrides;
  storeApps: readonly StoreAppsEntry[];
  /** The summary of the folder's portfolio entry, by folder path. */
  summary_of: (path: string) => PortfolioSummary | undefined;
}

/** The sides of a target as the host reads them: "ios:<account>:<app id>:<bundle id>", "android:<account>:<package>". */
export function target_sides(target: string): StoreSides {
  const sides: StoreSides = { apple: null, play: null };
  for (const part of target.slice("store:".length).split(";")) {
    const [store, , id = "", bundle_id = ""] = part.split(":");
    if (store === "ios") sides.apple = { appId: id, bundleId: bundle_id };
    else if (store === "android") sides.play = { packageName: id };
  }
  return sides;
}

// The tool reads the first sample app that any of the ids names; an empty id names none.
function sample_app_of(store: SampleStore, { apple, play }: StoreSides, target: string): SampleApp {
  const names = (id: string | undefined, wanted: string | undefined) => wanted !== undefined && wanted !== "" && id === wanted;
  const app = store.apps.find(
    (candidate) =>
      names(candidate.apple?.appId, apple?.appId) ||
      names(candidate.apple?.bundleId, apple?.bundleId) ||
      names(candidate.play?.packageName, play?.packageName),
  );
  if (!app) throw new Error(`the sample store has no app for ${target}`);
  return app;
}

/** The apps of the page's app list that have no folder, in its order. */
export function store_only_apps(store: SampleStore, inputs: AppListInputs): StoreOnlyApp[] {
  const records = build_app_list(
    inputs.projects,
    inputs.accounts,
    inputs.overrides,
    (project) => inputs.summary_of(project.path),
    store_apps_by_account(inputs.storeApps, inputs.accounts),
  );
  return records
    .filter((record) => record.project === null)
    .map(({ target }) => {
      const sides = target_sides(target);
      return { target, app: sample_app_of(store, sides, target), ...sides };
    });
}
