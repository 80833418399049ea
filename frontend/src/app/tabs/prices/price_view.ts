// What the prices tab makes of the price reads: the gap marks of the matrix and of the territory
// table, the territory search, the read's arguments and the missing products. No DOM, no host.
import { format_number } from "../../../lib/format";
import type { PriceCell } from "../../../lib/store_data/prices";
import type { Tone } from "../../../lib/tone";
import { with_percent_sign } from "../../../texts/format_percent";

/** From here on a gap between the stores is worth a mark. */
export const GAP_SHOWN_PCT = 10;
/** Above this a gap is bad. */
export const GAP_BAD_PCT = 25;

export interface GapMark {
  text: string;
  tone: Tone;
}

/** The matrix only marks gaps worth a look, rounded to whole percents. */
export function matrix_gap(pct: number | null): GapMark | null {
  if (pct === null || pct < GAP_SHOWN_PCT) return null;
  return { text: `Δ ${with_percent_sign(format_number(pct, 0))}`, tone: pct > GAP_BAD_PCT ? "bad" : "warn" };
}

export type TerritoryGap = { kind: "gap"; text: string; tone: Tone } | { kind: "other-currency" } | { kind: "none" };

/** The territory table names every gap; two prices without a gap are in different currencies. */
export function territory_gap(cell: PriceCell): TerritoryGap {
  if (cell.gapPct !== null) {
    const tone: Tone = cell.gapPct > GAP_BAD_PCT ? "bad" : cell.gapPct >= GAP_SHOWN_PCT ? "warn" : "ok";
    return { kind: "gap", text: with_percent_sign(format_number(cell.gapPct, 1)), tone };
  }
  return cell.apple && cell.play ? { kind: "other-currency" } : { kind: "none" };
}

/** Case-insensitive, on the region code or either store's currency. */
export function search_cells(cells: readonly PriceCell[], query: string): PriceCell[] {
  const wanted = query.trim().toLowerCase();
  if (!wanted) return [...cells];
  return cells.filter((cell) =>
    [cell.region, cell.apple?.currency, cell.play?.currency, cell.scheduled?.currency].some((text) =>
      text?.toLowerCase().includes(wanted),
    ),
  );
}

/** The current prices' arguments: App Store prices equalized from the base territory only when asked for. */
export function current_price_args(withAutomatic: boolean): Record<string, unknown> {
  return withAutomatic ? { with_automatic: true } : {};
}

export interface MissingItem {
  readonly product: string;
  readonly store: string;
}

function is_missing_item(entry: unknown): entry is MissingItem {
  const item = entry as Partial<MissingItem> | null;
  return typeof item?.product === "string" && typeof item.store === "string";
}

/** "remove_ads (Play), coins (App Store)": store names are names, not texts to translate. */
export function missing_list(missing: readonly unknown[] | null | undefined): string {
  return (missing ?? [])
    .filter(is_missing_item)
    .map((item) => `${item.product} (${item.store === "apple" ? "App Store" : "Play"})`)
    .join(", ");
}

/**
 * The sheet as a path inside the folder, for showing it there; null for a sheet elsewhere. A path
 * that climbs out of the folder is never handed to the host as one of the folder's own.
 */
export function sheet_in_folder(csv: string | null | undefined, folder: string | null | undefined): string | null {
  if (!csv) return null;
  const slashed = csv.replaceAll("\\", "/");
  let relative: string | null = null;
  if (!is_absolute(slashed)) relative = slashed;
  else if (folder) {
    const root = folder.replaceAll("\\", "/").replace(/\/+$/, "");
    if (root && slashed.startsWith(`${root}/`)) relative = slashed.slice(root.length + 1);
  }
  if (relative === null || relative === "") return null;
  return relative.split("/").some((part) => part === "..") ? null : relative;
}

function is_absolute(path: string): boolean {
  return path.startsWith("/") || /^[A-Za-z]:\//.test(path);
}

/** The file name of a path, whichever separator it uses. */
export function file_name(path: string): string {
  return path.split(/[\\/]/).pop() ?? path;
}
