// The rows of the pairing table: store apps without a folder, pairs before single apps.
import type { Overrides } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import { pair_apps } from "../../lib/override_edits";
import { pairing_index } from "../../lib/pairing_candidates";

/** A single app's select would be unusable past this many choices; the best come first. */
export const MAX_CANDIDATES = 30;

export function pairing_rows(apps: readonly AppRecord[]): AppRecord[] {
  const store_only = apps.filter((app) => app.project === null && !app.ignored && (app.ios !== null || app.android !== null));
  const paired = (app: AppRecord) => app.ios !== null && app.android !== null;
  return [...store_only.filter(paired), ...store_only.filter((app) => !paired(app))];
}

export interface PairingTableRow {
  app: AppRecord;
  /** What its select offers: none for a pair. */
  candidates: AppRecord[];
}

/** The rows with their candidates, all found over one index of the list: a table of thousands stays quick. */
export function pairing_table(apps: readonly AppRecord[], locale?: string): PairingTableRow[] {
  const candidates_of = pairing_index(apps, locale);
  return pairing_rows(apps).map((app) => ({ app, candidates: candidates_of(app, MAX_CANDIDATES) }));
}

/** The side a row names: its App Store app, else its Google Play app. */
export const shown_side = (app: AppRecord) => app.ios ?? app.android;

/** Pairs a single app with a candidate of the other store, whichever of the two is the iOS one. */
export function pair_with(overrides: Overrides, app: AppRecord, candidate: AppRecord): Overrides {
  const ios = app.ios ?? candidate.ios;
  const android = app.android ?? candidate.android;
  if (!ios || !android) return overrides;
  return pair_apps(overrides, ios.key, android.key);
}
