// What the catalogue tab makes of its rows: how many items are in parity, each item's tone, where
// the config sells it, and the price gaps it lists. No DOM, no host.
import type { CatalogConfig, CatalogItem, CatalogStoreState } from "../../../lib/store_data/catalog";
import { format_number } from "../../../lib/format";
import type { Tone } from "../../../lib/tone";
import { with_percent_sign } from "../../../texts/format_percent";

/** One price gap of the comparison, as the tool names it. */
export interface PriceGap {
  readonly id: string;
  readonly region?: string | null;
  readonly apple?: number | null;
  readonly play?: number | null;
  readonly currency?: string | null;
  readonly diffPct?: number | null;
}

/** Above this a gap between the stores is more than rounding to price tiers. */
export const BAD_GAP_PCT = 25;
/** The gaps table stops here; the Markdown export holds every gap. */
export const SHOWN_GAPS = 12;

export interface ParityCount {
  inParity: number;
  /** Configured items; store-only extras are not counted here. */
  configured: number;
  tone: Tone;
}

const troubled = (state: CatalogStoreState) => state === "error" || state === "warn";

/**
 * The "In parity" figure. Store-only extras never count as in parity, but they do keep the figure
 * from looking clean: something is on a store that the config does not know.
 */
export function parity_count(items: readonly CatalogItem[]): ParityCount {
  const configured = items.filter((item) => item.kind !== "extra");
  const inParity = configured.filter((item) => !troubled(item.ios.state) && !troubled(item.android.state)).length;
  return { inParity, configured: configured.length, tone: inParity < items.length ? "warn" : "ok" };
}

export function item_tone(item: CatalogItem): Tone {
  if (item.ios.state === "error" || item.android.state === "error") return "bad";
  if (item.ios.state === "warn" || item.android.state === "warn" || item.kind === "extra") return "warn";
  return "ok";
}

export function gap_tone(pct: number): Tone {
  return pct > BAD_GAP_PCT ? "bad" : "warn";
}

/** "30.0 %" in the page's number format. */
export function gap_text(pct: number): string {
  return with_percent_sign(format_number(pct, 1));
}

export type ConfigStores = "ios" | "android" | "both" | "neither";

// Each card asks about its own id: the config's lists of thousands are made sets once per config.
const sold_sets = new WeakMap<CatalogConfig, { ios: ReadonlySet<string>; android: ReadonlySet<string> }>();

function sold_on(config: CatalogConfig) {
  let sets = sold_sets.get(config);
  if (!sets) {
    sets = { ios: new Set(config.catalog?.ios ?? []), android: new Set(config.catalog?.android ?? []) };
    sold_sets.set(config, sets);
  }
  return sets;
}

/** Which stores the config sells a configured item on. */
export function config_stores(id: string, config: CatalogConfig | null): ConfigStores {
  const sets = config === null ? null : sold_on(config);
  const ios = sets?.ios.has(id) ?? false;
  const android = sets?.android.has(id) ?? false;
  if (ios && android) return "both";
  if (ios) return "ios";
  if (android) return "android";
  return "neither";
}

/** At most three notes fit a store cell; the export carries the rest. */
export function cell_notes(notes: readonly string[]): string[] {
  return notes.slice(0, 3);
}

/** A price with two decimals and its currency: "149.99 TRY". */
export function gap_price(price: number | null | undefined, currency: string | null | undefined): string {
  if (typeof price !== "number" || !Number.isFinite(price)) return "–";
  return currency ? `${format_number(price, 2)} ${currency}` : format_number(price, 2);
}

/** One gap as a spreadsheet row: id, region, both prices with their currency, the gap. */
export function gap_row_text(gap: PriceGap): string {
  const pct = typeof gap.diffPct === "number" ? with_percent_sign(format_number(gap.diffPct, 1)) : "";
  const currency = gap.currency ?? "";
  return [gap.id, gap.region ?? "", `${gap.apple ?? ""} ${currency}`.trim(), `${gap.play ?? ""} ${currency}`.trim(), pct].join("\t");
}
