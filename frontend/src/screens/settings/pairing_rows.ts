// The rows of the pairing table: store apps without a folder, pairs before single apps.
import type { Overrides } from "../../host/host_records";
import { pairing_text, type AppRecord } from "../../lib/app_record";
import { pair_apps } from "../../lib/override_edits";
import { pairing_index } from "../../lib/pairing_candidates";
import { page_text } from "../../texts/page_text";

/** A single app's select would be unusable past this many choices; the best come first. */
export const MAX_CANDIDATES = 30;

export function pairing_rows(apps: readonly AppRecord[]): AppRecord[] {
  const store_only = apps.filter((app) => app.project === null && !app.ignored && (app.ios !== null || app.android !== null));
  const paired = (app: AppRecord) => app.ios !== null && app.android !== null;
  return [...store_only.filter(paired), ...store_only.filter((app) => !paired(app))];
}

export interface PairingTableRow {
  app: AppRecord;
  /** Whether its select has anything to offer: never for a pair. */
  offers: boolean;
}

export interface PairingTable {
  rows: PairingTableRow[];
  /** What a row's select offers, the best first; worked out for the whole list when first asked. */
  candidates_of(app: AppRecord): AppRecord[];
}

/** The rows, and their candidates over one index of the list: a table of thousands stays quick. */
export function pairing_table(apps: readonly AppRecord[], locale?: string): PairingTable {
  const index = pairing_index(apps, locale);
  return {
    rows: pairing_rows(apps).map((app) => ({ app, offers: index.has_candidates(app) })),
    candidates_of: (app) => index.candidates(app, MAX_CANDIDATES),
  };
}

/** The side a row names: its App Store app, else its Google Play app. */
export const shown_side = (app: AppRecord) => app.ios ?? app.android;

/** What a row shows, in words: the settings search finds a row by them when it is not drawn. */
export function pairing_row_text({ app, offers }: PairingTableRow): string {
  const side = shown_side(app);
  const paired = app.ios !== null && app.android !== null;
  const action = paired ? "app.unpair" : offers ? "app.pairWith" : "set.noCandidates";
  return [side?.app.name ?? app.name, side?.app.bundleId ?? "", pairing_text(paired ? app.pairing : "single"), page_text(action)].join(" ");
}

/** Pairs a single app with a candidate of the other store, whichever of the two is the iOS one. */
export function pair_with(overrides: Overrides, app: AppRecord, candidate: AppRecord): Overrides {
  const ios = app.ios ?? candidate.ios;
  const android = app.android ?? candidate.android;
  if (!ios || !android) return overrides;
  return pair_apps(overrides, ios.key, android.key);
}
