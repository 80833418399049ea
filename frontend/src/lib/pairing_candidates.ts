// The apps a store app without a folder and with one store could be paired with by hand, the
// likeliest first.
import type { Store } from "../host/host_records";
import { page_locale } from "../texts/page_text";
import type { AppRecord, ListedStoreApp } from "./app_record";
import { close_id, plain_name } from "./app_match_forms";

// A side counts when the app has that store app, shown or ignored: a pair with one ignored side
// is still a pair.
function only_side(record: AppRecord): Store | null {
  const { ios, android } = record.sideKeys;
  if (ios !== null && android !== null) return null;
  if (ios !== null) return "ios";
  return android !== null ? "android" : null;
}

function side_app(record: AppRecord, store: Store): ListedStoreApp | null {
  return store === "ios" ? record.ios : record.android;
}

/** What the score compares, worked out once per app. */
interface Forms {
  record: AppRecord;
  close: string;
  plain: string;
}

function forms_of(record: AppRecord, app: ListedStoreApp): Forms {
  return { record, close: close_id(app.app.bundleId), plain: plain_name(record.name) };
}

const same_form = (a: string, b: string) => a !== "" && a === b;

function score(a: Forms, b: Forms): number {
  let total = 0;
  if (same_form(a.close, b.close)) total += 4;
  if (same_form(a.plain, b.plain)) total += 2;
  if (a.record.studio !== null && a.record.studio === b.record.studio) total += 1;
  return total;
}

/** The highest score: both forms and the studio alike. */
const BEST_SCORE = 7;

/** The candidates of one app, best first; `limit` cuts the list. */
export type CandidateFinder = (record: AppRecord, limit?: number) => AppRecord[];

/**
 * Works out once, for a whole app list, what choosing candidates needs (each one-store app's forms,
 * the apps of each store in name order), so that the candidates of every app together cost one
 * pass over the other store's apps each, not a sort.
 */
export function pairing_index(records: readonly AppRecord[], locale: string = page_locale()): CandidateFinder {
  const by_side: Record<Store, Forms[]> = { ios: [], android: [] };
  const forms = new Map<AppRecord, Forms>();
  for (const record of records) {
    const side = record.project === null && !record.ignored ? only_side(record) : null;
    const app = side && side_app(record, side);
    if (!side || !app) continue;
    const entry = forms_of(record, app);
    forms.set(record, entry);
    by_side[side].push(entry);
  }
  const collator = new Intl.Collator(locale);
  for (const list of Object.values(by_side)) list.sort((a, b) => collator.compare(a.record.name, b.record.name));

  return (record, limit = Infinity) => {
    const side = record.project === null ? only_side(record) : null;
    const app = side && side_app(record, side);
    if (!side || !app) return [];
    const own = forms.get(record) ?? forms_of(record, app);
    // Already in name order: grouping by score keeps that order within each score.
    const by_score: AppRecord[][] = Array.from({ length: BEST_SCORE + 1 }, () => []);
    for (const candidate of by_side[side === "ios" ? "android" : "ios"]) by_score[BEST_SCORE - score(own, candidate)]?.push(candidate.record);
    return by_score.flat().slice(0, limit);
  };
}

/** The one-store apps without a folder, not ignored, of the other store than `record`'s, best first. */
export function pairing_candidates(record: AppRecord, records: readonly AppRecord[]): AppRecord[] {
  return pairing_index(records)(record);
}
