// The catalogue tab's rows: what the app's config sells against what each store has.
import { part_data, type ReadPart } from "./read_part";

export interface CatalogConfig {
  readonly productIds?: readonly string[] | null;
  readonly subscriptionIds?: readonly string[] | null;
  readonly catalog?: { readonly ios?: readonly string[] | null; readonly android?: readonly string[] | null } | null;
}

export interface CatalogDiffRow {
  readonly id: string;
  readonly store: string;
  readonly level: string;
  readonly msg: string;
}

export interface CatalogDiff {
  readonly rows?: readonly CatalogDiffRow[] | null;
  readonly parity?: readonly { readonly id: string; readonly diffPct?: number | null }[] | null;
}

export type CatalogItemKind = "product" | "subscription" | "extra";
export type CatalogStoreState = "ok" | "warn" | "error" | "unknown" | "na";

export interface CatalogStore {
  state: CatalogStoreState;
  notes: string[];
}

export interface CatalogItem {
  id: string;
  kind: CatalogItemKind;
  config: boolean;
  ios: CatalogStore;
  android: CatalogStore;
  maxDiff: number | null;
}

// The config names the stores "ios" and "android", the comparison "apple" and "play".
const DIFF_STORE = { ios: "apple", android: "play" } as const;
type ConfigStore = keyof typeof DIFF_STORE;

// A tab visited again, or drawn again, gets the rows it got before for the same two answers: an
// answer of thousands of ids is gone through once.
const kept_items = new WeakMap<object, WeakMap<object, CatalogItem[]>>();
const NO_PART = {};

export function catalog_items(config: ReadPart<CatalogConfig>, diff: ReadPart<CatalogDiff>): CatalogItem[] {
  const config_key = typeof config === "object" && config !== null ? config : NO_PART;
  const diff_key = typeof diff === "object" && diff !== null ? diff : NO_PART;
  let by_diff = kept_items.get(config_key);
  if (!by_diff) {
    by_diff = new WeakMap();
    kept_items.set(config_key, by_diff);
  }
  let items = by_diff.get(diff_key);
  if (!items) {
    items = make_items(part_data(config), part_data(diff));
    by_diff.set(diff_key, items);
  }
  return items;
}

/** `map`'s list under `key`, made empty on first use. */
function entry<V>(map: Map<string, V[]>, key: string): V[] {
  let list = map.get(key);
  if (!list) {
    list = [];
    map.set(key, list);
  }
  return list;
}

function make_items(configured: CatalogConfig | null, comparison: CatalogDiff | null): CatalogItem[] {
  const rows = comparison?.rows ?? [];
  const kinds = new Map<string, CatalogItemKind>();
  for (const id of configured?.productIds ?? []) kinds.set(id, "product");
  for (const id of configured?.subscriptionIds ?? []) kinds.set(id, "subscription");
  for (const row of rows) if (!kinds.has(row.id)) kinds.set(row.id, "extra");

  // Each item looks up its own rows, gaps and stores: indexed once, not searched per item.
  const own_rows = new Map<string, CatalogDiffRow[]>();
  for (const row of rows) entry(own_rows, `${row.store}\0${row.id}`).push(row);
  const gaps = new Map<string, number[]>();
  for (const gap of comparison?.parity ?? []) {
    if (typeof gap.diffPct === "number" && Number.isFinite(gap.diffPct)) entry(gaps, gap.id).push(gap.diffPct);
  }
  const sold = { ios: new Set(configured?.catalog?.ios ?? []), android: new Set(configured?.catalog?.android ?? []) };

  const store_of = (id: string, kind: CatalogItemKind, store: ConfigStore): CatalogStore => {
    const own = own_rows.get(`${DIFF_STORE[store]}\0${id}`) ?? [];
    if (comparison && own.length > 0) {
      const state = own.some((row) => row.level === "error")
        ? "error"
        : own.some((row) => row.level === "warn")
          ? "warn"
          : "ok";
      return { state, notes: own.filter((row) => row.level !== "ok").map((row) => row.msg) };
    }
    // An extra item belongs to a store only through that store's comparison rows, handled above.
    const belongs = kind !== "extra" && sold[store].has(id);
    return { state: belongs ? "unknown" : "na", notes: [] };
  };

  return [...kinds].map(([id, kind]) => {
    const item_gaps = gaps.get(id);
    return {
      id,
      kind,
      config: kind !== "extra",
      ios: store_of(id, kind, "ios"),
      android: store_of(id, kind, "android"),
      maxDiff: item_gaps ? item_gaps.reduce((largest, gap) => Math.max(largest, gap)) : null,
    };
  });
}
