// How the ignored screen brings things back: one side of an app, a whole app, an account, or all.
import type { Overrides, Store } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import { account_ignore_key } from "../../lib/ignore_rules";
import { ignore_side, set_ignored } from "../../lib/override_edits";

export type Restore = { kind: "side"; store: Store } | { kind: "app" };

/** A button per ignored side, or one for the whole app when it is wholly ignored. */
export function app_restores(app: Pick<AppRecord, "ignored" | "ignoredStores">): Restore[] {
  if (app.ignored) return [{ kind: "app" }];
  return app.ignoredStores.map((store) => ({ kind: "side", store }));
}

export function restore_app(overrides: Overrides, app: AppRecord, restore: Restore): Overrides {
  return restore.kind === "side" ? ignore_side(overrides, app, restore.store, false) : set_ignored(overrides, app.ignoreKeys, false);
}

export function restore_account(overrides: Overrides, account: string): Overrides {
  return set_ignored(overrides, [account_ignore_key(account)], false);
}

export function restore_all(overrides: Overrides): Overrides {
  return { ...overrides, ignored: [] };
}
