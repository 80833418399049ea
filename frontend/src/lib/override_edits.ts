// The user's corrections of the app list that pair, unpair and ignore. Each edit returns new
// overrides and leaves the given ones alone; the data layer sends them to the host.
import type { Overrides, Pair, Store } from "../host/host_records";
import type { AppRecord } from "./app_record";
import { project_ignore_key, project_side_key, STORES } from "./ignore_rules";

const same_pair = (pair: Pair, ios: string, android: string) => pair.ios === ios && pair.android === android;

export function pair_apps(overrides: Overrides, ios: string, android: string): Overrides {
  return {
    ...overrides,
    // An app is in one pair at most: pairing it again replaces its earlier pair.
    pairs: [...overrides.pairs.filter((pair) => pair.ios !== ios && pair.android !== android), { ios, android }],
    unpairs: overrides.unpairs.filter((pair) => !same_pair(pair, ios, android)),
  };
}

export function unpair_apps(overrides: Overrides, ios: string, android: string): Overrides {
  return {
    ...overrides,
    pairs: overrides.pairs.filter((pair) => !same_pair(pair, ios, android)),
    // Kept as a bar, or the automatic pairing would join the two again on the next build.
    unpairs: [...overrides.unpairs.filter((pair) => !same_pair(pair, ios, android)), { ios, android }],
  };
}

/** The list in its previous order without `removed`, then `added` at the end; no entry twice. */
function edit_ignored(ignored: readonly string[], removed: readonly string[], added: readonly string[]): string[] {
  const gone = new Set(removed);
  return [...new Set([...ignored.filter((entry) => !gone.has(entry)), ...added])];
}

export function set_ignored(overrides: Overrides, keys: readonly string[], on: boolean): Overrides {
  return { ...overrides, ignored: on ? edit_ignored(overrides.ignored, [], keys) : edit_ignored(overrides.ignored, keys, []) };
}

/**
 * Ignores one store side of an app, or stops ignoring it. A folder is ignored either whole or by
 * its side entries, never both: a whole-folder entry is split before one side changes, and two
 * ignored sides become the whole-folder entry again.
 */
export function ignore_side(overrides: Overrides, record: AppRecord, side: Store, on: boolean): Overrides {
  const side_key = record.sideKeys[side];
  if (side_key === null) return overrides;
  const { project } = record;
  if (project === null) return set_ignored(overrides, [side_key], on);

  const whole = project_ignore_key(project.id);
  const side_keys = STORES.map((store) => project_side_key(project.id, store));
  let ignored = overrides.ignored.includes(whole) ? edit_ignored(overrides.ignored, [whole], side_keys) : [...overrides.ignored];
  ignored = on ? edit_ignored(ignored, [], [side_key]) : edit_ignored(ignored, [side_key], []);
  if (side_keys.every((key) => ignored.includes(key))) ignored = edit_ignored(ignored, side_keys, [whole]);
  return { ...overrides, ignored };
}

/** The keys that stand for an app's store apps: those of the sides it has now. */
function store_app_keys(record: AppRecord): string[] {
  return [record.ios?.key, record.android?.key].filter((key): key is string => key !== undefined);
}

/**
 * Moves an app to a studio, or out of every studio with null. A folder app is filed under its
 * folder, a store-only app under each of its store apps, so a pair moves as one.
 */
export function set_app_studio(overrides: Overrides, record: AppRecord, studio: string | null): Overrides {
  const keys = record.project ? [project_ignore_key(record.project.id)] : store_app_keys(record);
  const owned = new Set(keys);
  return {
    ...overrides,
    appStudio: [
      ...overrides.appStudio.filter((entry) => !owned.has(entry.key)),
      ...(studio === null ? [] : keys.map((key) => ({ key, studio }))),
    ],
  };
}

/** Ties the app's store apps to an app folder, in place of any folder they were tied to before. */
export function link_to_folder(overrides: Overrides, record: AppRecord, project: string): Overrides {
  const keys = store_app_keys(record);
  const owned = new Set(keys);
  return {
    ...overrides,
    links: [...overrides.links.filter((entry) => !owned.has(entry.key)), ...keys.map((key) => ({ key, project }))],
  };
}
