// The accounts' app lists as the tool's "apps.list" reads them (cli-sim/src/account_methods.cpp),
// without icons.
import type { StoreApp } from "../../src/host/host_records";
import type { WorkspaceAccount } from "./demo_workspace";
import { version_compare } from "../../src/lib/versions";
import { time_text, type JsonObject, type SampleApp, type SampleStore } from "./sample_store";
import { command_line, counted, succeeded, type ToolRunResult } from "./tool_runs";

interface AccountApp {
  app: SampleApp;
  store: "ios" | "android";
}

/** The sample apps on the account's store that its key reaches, in the store's order. */
function account_apps(store: SampleStore, { account, sample_id }: WorkspaceAccount): AccountApp[] {
  const side = account.kind === "apple" ? "ios" : "android";
  // A side is reached through its own account or one it is shared with.
  const reaches = (entry: { account: string; sharedWith?: string[] } | undefined): boolean =>
    entry !== undefined && sample_id !== null && (entry.account === sample_id || (entry.sharedWith ?? []).includes(sample_id));
  return store.apps.flatMap((app) => {
    const id = side === "ios" ? reaches(app.apple) && app.apple?.appId : reaches(app.play) && app.play?.packageName;
    return id ? [{ app, store: side }] : [];
  });
}

function latest_release(app: SampleApp, store: AccountApp["store"]): JsonObject | null {
  const releases = app.releases.filter((entry) => entry.store === store);
  releases.sort((a, b) => version_compare(b.version, a.version));
  const latest = releases[0];
  return latest ? { version: latest.version, state: latest.state } : null;
}

function listed_app({ app, store }: AccountApp): StoreApp {
  const apple = store === "ios";
  const side = apple ? app.apple : app.play;
  return {
    store,
    id: (apple ? app.apple?.appId : app.play?.packageName) ?? "",
    bundleId: (apple ? app.apple?.bundleId : app.play?.packageName) ?? "",
    name: app.name,
    platform: [apple ? "IOS" : "ANDROID"],
    sku: apple ? (app.apple?.sku ?? "") : null,
    primaryLocale: side?.primaryLocale ?? "",
    latest: latest_release(app, store),
    icon: null,
  };
}

/** The tool's "apps.list" result for the account, read at `at`. */
export function store_app_list(store: SampleStore, account: WorkspaceAccount, at: Date): ToolRunResult {
  const apps = account_apps(store, account).map(listed_app);
  const apple = account.account.kind === "apple";
  const lines = [apple ? "[apple] listing the apps of the team" : "[play] listing the apps of the developer account", `[store] ${counted(apps.length, "app", "apps")}`];
  const extra = { apps: apps as unknown as JsonObject[], at: time_text(at), store: apple ? "ios" : "android", warnings: [] };
  return succeeded(at, { command: command_line("apps.list"), lines, extra }, undefined);
}
