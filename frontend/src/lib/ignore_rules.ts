// The entries of the overrides' `ignored` list and what they hide: a whole account, an app folder
// or one of its store sides, or a store app without a folder.
import type { Store } from "../host/host_records";

export const STORES: readonly Store[] = ["ios", "android"];

export const account_ignore_key = (account: string) => `account:${account}`;
export const project_ignore_key = (project: string) => `project:${project}`;
export const project_side_key = (project: string, store: Store) => `project:${project}:${store}`;
export const app_ignore_key = (store_app_key: string) => `app:${store_app_key}`;

const ACCOUNT_PREFIX = "account:";

export function ignored_account_ids(ignored: readonly string[]): Set<string> {
  return new Set(ignored.filter((entry) => entry.startsWith(ACCOUNT_PREFIX)).map((entry) => entry.slice(ACCOUNT_PREFIX.length)));
}

export interface IgnoreState {
  ignored: boolean;
  /** The sides ignored while the app itself is not; empty when it is. */
  ignoredStores: Store[];
}

/**
 * Whether an app is ignored as a whole (its own entry, or every side it has), else which of its
 * sides are. `sides` holds the ignore entry of each side the app has. An app without any side is
 * never ignored through side entries: there is nothing for "every side" to cover.
 */
export function ignore_state(
  ignored: ReadonlySet<string>,
  whole_key: string | null,
  sides: Partial<Record<Store, string>>,
): IgnoreState {
  const present = STORES.filter((store) => sides[store] !== undefined);
  const ignored_sides = present.filter((store) => ignored.has(sides[store] ?? ""));
  const whole =
    (whole_key !== null && ignored.has(whole_key)) || (present.length > 0 && ignored_sides.length === present.length);
  return { ignored: whole, ignoredStores: whole ? [] : ignored_sides };
}
