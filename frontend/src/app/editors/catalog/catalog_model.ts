// The in-app products and subscription groups of an app folder's config as the catalogue editor
// edits them: where each field lives in the config, which limits apply, what each store is sent.
import type { EditableProject } from "../editable_project";

export type Listings = Record<string, Record<string, unknown>>;

export interface CatalogProduct {
  id: string;
  type?: string;
  usd?: unknown;
  listings?: Listings;
  [member: string]: unknown;
}

export interface CatalogSubscription {
  id: string;
  period?: string;
  usd?: unknown;
  listings?: Listings;
  [member: string]: unknown;
}

export interface CatalogGroup {
  name: string;
  listings?: Listings;
  subscriptions: CatalogSubscription[];
}

export interface Catalog {
  products: CatalogProduct[];
  groups: CatalogGroup[];
}

function is_record(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// An entry without the member that names it cannot be addressed by a path: it is left out. A name
// that comes again addresses the first entry's path, so only the first is drawn and edited.
function named<T>(list: unknown, member: string): T[] {
  if (!Array.isArray(list)) return [];
  const seen = new Set<string>();
  return list.filter((entry): entry is T => {
    if (!is_record(entry) || typeof entry[member] !== "string" || entry[member] === "" || seen.has(entry[member])) return false;
    seen.add(entry[member]);
    return true;
  });
}

export function catalog_of(config: Record<string, unknown>): Catalog {
  const groups = named<Record<string, unknown>>(config["subscriptions"], "name").map((group) => ({
    ...(group as unknown as CatalogGroup),
    subscriptions: named<CatalogSubscription>(group["subscriptions"], "id"),
  }));
  return { products: named<CatalogProduct>(config["products"], "id"), groups };
}

export const product_path = (id: string) => `products[id=${id}]`;
export const group_path = (name: string) => `subscriptions[name=${name}]`;
export const subscription_path = (group: string, id: string) => `${group_path(group)}.subscriptions[id=${id}]`;
export const listing_path = (item_path: string, language: string, field: string) => `${item_path}.listings.${language}.${field}`;

/** An entry that already says "name" (and not "title") keeps saying it; every other one gets "title". */
export function name_member(entry: Record<string, unknown> | undefined): "name" | "title" {
  return entry !== undefined && "name" in entry && !("title" in entry) ? "name" : "title";
}

export function saved_name(entry: Record<string, unknown> | undefined): unknown {
  return entry?.["title"] ?? entry?.["name"];
}

export interface TextLimits {
  name: number;
  description: number;
}

const DEFAULT_LIMITS: TextLimits = { name: 30, description: 45 };

export function item_limits(limits: EditableProject["limits"], kind: "iap" | "appleSub"): TextLimits {
  const given = limits[kind] ?? {};
  return { name: given["name"] ?? DEFAULT_LIMITS.name, description: given["description"] ?? DEFAULT_LIMITS.description };
}

/** The periods a subscription may have; the labels are the same in every language. */
export const SUBSCRIPTION_PERIODS = [
  { value: "P1W", label: "1 week" },
  { value: "P1M", label: "1 month" },
  { value: "P2M", label: "2 months" },
  { value: "P3M", label: "3 months" },
  { value: "P6M", label: "6 months" },
  { value: "P1Y", label: "1 year" },
] as const;

/** The number of the area's pending edit keys that change the item at `path`. */
export function item_edit_count(keys: readonly string[], path: string): number {
  const prefix = `config:${path}`;
  return keys.filter((key) => key.startsWith(prefix)).length;
}

/** "$4.99" for a base price; null when the config holds none. */
export function price_text(usd: unknown): string | null {
  return typeof usd === "number" && Number.isFinite(usd) ? `$${usd}` : null;
}

export interface StorePush {
  method: string;
  label: string;
  done: "pushed" | "uploaded" | "play";
}

export interface CatalogPushes {
  play: StorePush[] | null;
  apple: StorePush[] | null;
}

/** The pushes of each store the folder serves; a store the folder does not serve has no column. */
export function catalog_pushes(data: Pick<EditableProject, "play" | "apple">, catalog: Catalog): CatalogPushes {
  const products = catalog.products.length > 0;
  const groups = catalog.groups.length > 0;
  const play: StorePush[] = [
    ...(products ? [{ method: "play.products", label: "ed.applyPlayProducts", done: "play" as const }] : []),
    ...(groups ? [{ method: "play.subscriptions", label: "ed.applyPlaySubs", done: "play" as const }] : []),
  ];
  const apple: StorePush[] = [
    ...(products ? [{ method: "apple.iap", label: "ed.applyAppleIap", done: "pushed" as const }] : []),
    ...(groups ? [{ method: "apple.subscriptions", label: "ed.applyAppleSubs", done: "pushed" as const }] : []),
    ...(products ? [{ method: "apple.iap_review", label: "ed.applyIapReview", done: "uploaded" as const }] : []),
  ];
  return { play: data.play === undefined ? null : play, apple: data.apple === undefined ? null : apple };
}
