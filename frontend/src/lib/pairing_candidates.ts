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

/** What the score compares, worked out once per app; `at` is its place in its store's name order. */
interface Forms {
  record: AppRecord;
  studio: string | null;
  close: string;
  plain: string;
  at: number;
}

function forms_of(record: AppRecord, app: ListedStoreApp): Forms {
  return { record, studio: record.studio, close: close_id(app.app.bundleId), plain: plain_name(record.name), at: -1 };
}

const same_form = (a: string, b: string) => a !== "" && a === b;

function score(a: Forms, b: Forms): number {
  let total = 0;
  if (same_form(a.close, b.close)) total += 4;
  if (same_form(a.plain, b.plain)) total += 2;
  if (a.studio !== null && a.studio === b.studio) total += 1;
  return total;
}

/** The candidates of one app, best first; `limit` cuts the list. */
export type CandidateFinder = (record: AppRecord, limit?: number) => AppRecord[];

function push_to<K>(groups: Map<K, Forms[]>, key: K, entry: Forms): void {
  const group = groups.get(key);
  if (group) group.push(entry);
  else groups.set(key, [entry]);
}

/** One store's one-store apps in name order, grouped by each thing a score compares. */
class StoreIndex {
  readonly by_close = new Map<string, Forms[]>();
  readonly by_plain = new Map<string, Forms[]>();
  readonly by_studio = new Map<string, Forms[]>();

  constructor(readonly in_order: readonly Forms[]) {
    in_order.forEach((entry, at) => {
      entry.at = at;
      if (entry.close !== "") push_to(this.by_close, entry.close, entry);
      if (entry.plain !== "") push_to(this.by_plain, entry.plain, entry);
      if (entry.studio !== null) push_to(this.by_studio, entry.studio, entry);
    });
  }

  /**
   * Best score first, name order within a score. Only apps that share an id form or a name need
   * weighing (2 and up); then come those of the same studio (1) and then the rest (0), each group
   * already in name order, so the work is the matches and `limit` apps, not the whole store.
   */
  best(own: Forms, limit: number): AppRecord[] {
    const matched = new Set([...(this.by_close.get(own.close) ?? []), ...(this.by_plain.get(own.plain) ?? [])]);
    const weighed = [...matched].map((entry) => ({ entry, score: score(own, entry) }));
    weighed.sort((a, b) => b.score - a.score || a.entry.at - b.entry.at);
    const chosen = weighed.slice(0, limit).map(({ entry }) => entry.record);
    const same_studio = own.studio === null ? [] : (this.by_studio.get(own.studio) ?? []);
    const take = (group: readonly Forms[], scores_none: (entry: Forms) => boolean) => {
      // Every app skipped here is already chosen, so the loop ends within `limit` steps of its last choice.
      for (const entry of group) {
        if (chosen.length >= limit) return;
        if (!matched.has(entry) && scores_none(entry)) chosen.push(entry.record);
      }
    };
    take(same_studio, () => true);
    take(this.in_order, (entry) => own.studio === null || entry.studio !== own.studio);
    return chosen;
  }
}

/**
 * Works out once, for a whole app list, what choosing candidates needs (each one-store app's forms,
 * the apps of each store in name order and grouped by form), so that the first candidates of an app
 * cost about as much as there are of them, not a pass over the other store's apps.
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
  const sorted = (list: Forms[]) => new StoreIndex(list.sort((a, b) => collator.compare(a.record.name, b.record.name)));
  const stores: Record<Store, StoreIndex> = { ios: sorted(by_side.ios), android: sorted(by_side.android) };

  return (record, limit = Infinity) => {
    const side = record.project === null ? only_side(record) : null;
    const app = side && side_app(record, side);
    if (!side || !app) return [];
    const own = forms.get(record) ?? forms_of(record, app);
    return stores[side === "ios" ? "android" : "ios"].best(own, limit);
  };
}

/** The one-store apps without a folder, not ignored, of the other store than `record`'s, best first. */
export function pairing_candidates(record: AppRecord, records: readonly AppRecord[]): AppRecord[] {
  return pairing_index(records)(record);
}
