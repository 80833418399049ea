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

export function catalog_items(config: ReadPart<CatalogConfig>, diff: ReadPart<CatalogDiff>): CatalogItem[] {
  const configured = part_data(config);
  const comparison = part_data(diff);
  const rows = comparison?.rows ?? [];
  const kinds = new Map<string, CatalogItemKind>();
  for (const id of configured?.productIds ?? []) kinds.set(id, "product");
  for (const id of configured?.subscriptionIds ?? []) kinds.set(id, "subscription");
  for (const row of rows) if (!kinds.has(row.id)) kinds.set(row.id, "extra");

  const store_of = (id: string, kind: CatalogItemKind, store: ConfigStore): CatalogStore => {
    const own = rows.filter((row) => row.id === id && row.store === DIFF_STORE[store]);
    if (comparison && own.length > 0) {
      const state = own.some((row) => row.level === "error")
        ? "error"
        : own.some((row) => row.level === "warn")
          ? "warn"
          : "ok";
      return { state, notes: own.filter((row) => row.level !== "ok").map((row) => row.msg) };
    }
    // An extra item belongs to a store only through that store's comparison rows, handled above.
    const belongs = kind !== "extra" && (configured?.catalog?.[store] ?? []).includes(id);
    return { state: belongs ? "unknown" : "na", notes: [] };
  };

  return [...kinds].map(([id, kind]) => ({
    id,
    kind,
    config: kind !== "extra",
    ios: store_of(id, kind, "ios"),
    android: store_of(id, kind, "android"),
    maxDiff: largest_gap(comparison, id),
  }));
}

function largest_gap(comparison: CatalogDiff | null, id: string): number | null {
  const gaps = (comparison?.parity ?? [])
    .filter((entry) => entry.id === id && typeof entry.diffPct === "number" && Number.isFinite(entry.diffPct))
    .map((entry) => entry.diffPct as number);
  return gaps.length === 0 ? null : Math.max(...gaps);
}
