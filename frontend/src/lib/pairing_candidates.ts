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

export interface CandidateIndex {
  /** The candidates of one app, best first; `limit` cuts the list. */
  candidates(record: AppRecord, limit?: number): AppRecord[];
  /** Whether the app has any candidate, without working them out. */
  has_candidates(record: AppRecord): boolean;
}

/** The store whose apps an app could be paired with: the other one than its only store. */
function other_side(record: AppRecord): { own: ListedStoreApp; other: Store } | null {
  const side = record.project === null ? only_side(record) : null;
  const own = side && side_app(record, side);
  return side && own ? { own, other: side === "ios" ? "android" : "ios" } : null;
}

/**
 * Finds, for a whole app list, each store's one-store apps at once; what choosing among them needs
 * (each one's forms, the apps of each store in name order and grouped by form) is worked out when
 * candidates are first asked for, once, so that a list shown without choosing costs one pass. Then
 * the first candidates of an app cost about as much as there are of them, not a pass over the other
 * store's apps.
 */
export function pairing_index(records: readonly AppRecord[], locale: string = page_locale()): CandidateIndex {
  const by_side: Record<Store, { record: AppRecord; app: ListedStoreApp }[]> = { ios: [], android: [] };
  for (const record of records) {
    const side = record.project === null && !record.ignored ? only_side(record) : null;
    const app = side && side_app(record, side);
    if (side && app) by_side[side].push({ record, app });
  }
  let made: { forms: Map<AppRecord, Forms>; stores: Record<Store, StoreIndex> } | null = null;
  const make = () => {
    const forms = new Map<AppRecord, Forms>();
    const collator = new Intl.Collator(locale);
    const store = (side: Store) => {
      const list = by_side[side].map(({ record, app }) => forms_of(record, app));
      for (const entry of list) forms.set(entry.record, entry);
      return new StoreIndex(list.sort((a, b) => collator.compare(a.record.name, b.record.name)));
    };
    return { forms, stores: { ios: store("ios"), android: store("android") } };
  };

  return {
    candidates(record, limit = Infinity) {
      const sides = other_side(record);
      if (!sides) return [];
      made ??= make();
      const own = made.forms.get(record) ?? forms_of(record, sides.own);
      return made.stores[sides.other].best(own, limit);
    },
    has_candidates(record) {
      const sides = other_side(record);
      return sides !== null && by_side[sides.other].length > 0;
    },
  };
}

/** The one-store apps without a folder, not ignored, of the other store than `record`'s, best first. */
export function pairing_candidates(record: AppRecord, records: readonly AppRecord[]): AppRecord[] {
  return pairing_index(records).candidates(record);
}
