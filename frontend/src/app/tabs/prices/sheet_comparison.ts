// The price sheet against the stores: the sheet being compared, the rows that would change, how
// many of them fit the table, and the mark of each row's change.
import { as_is, list, number, record, record_with, text, type Reader } from "../../../lib/answer_shape";
import { format_number } from "../../../lib/format";
import { price_change_pct, price_change_summary, type PriceChange, type PriceChangeSummary } from "../../../lib/store_data/prices";
import type { Tone } from "../../../lib/tone";
import { PRICE_ROWS } from "./price_reads";
import { file_name } from "./price_view";
import { with_percent_sign } from "../../../texts/format_percent";

/** No comparison, the folder's own "store/prices.csv" ({}), or a sheet the user picked. */
export type SheetChoice = null | Record<string, never> | { csv: string };

export interface SheetRow extends PriceChange {
  readonly store: string;
  readonly region: string;
  readonly startDate?: string | null;
  readonly currency?: string | null;
}

export interface SheetDiff {
  readonly diff?: readonly SheetRow[] | null;
  readonly changed?: readonly unknown[] | null;
  readonly csv?: string | null;
}

/** The table stops here; the rest is counted, and applying still sends all of them. */
const CHANGES = ["same", "change", "new"] as const;
const change_kind: Reader<SheetRow["change"]> = (value) => CHANGES.find((kind) => kind === value) ?? null;

export const read_sheet_diff: Reader<SheetDiff> = record({
  diff: list(
    record_with(
      { product: text, change: change_kind, from: number, to: number, store: text, region: text, startDate: text, currency: text },
      ["product", "change", "store", "region"],
    ),
    PRICE_ROWS,
  ),
  changed: list(as_is, PRICE_ROWS),
  csv: text,
});

export const SHOWN_SHEET_ROWS = 200;

export interface SheetComparison {
  summary: PriceChangeSummary;
  rows: SheetRow[];
  /** Rows that would change but do not fit the table. */
  more: number;
}

export function sheet_comparison(data: SheetDiff | null): SheetComparison {
  const changes = (data?.diff ?? []).filter((row) => row.change !== "same");
  return {
    summary: price_change_summary(changes, data?.changed ?? []),
    rows: changes.slice(0, SHOWN_SHEET_ROWS),
    more: Math.max(0, changes.length - SHOWN_SHEET_ROWS),
  };
}

/** The picked sheet's file, else the one the comparison read, else the folder's own. */
export function sheet_file(choice: SheetChoice, csv: string | null | undefined): string {
  if (choice && "csv" in choice && choice.csv) return file_name(choice.csv);
  if (csv) return file_name(csv);
  return "prices.csv";
}

export type ChangeMark = { kind: "new" } | { kind: "pct"; text: string; tone: Tone } | { kind: "none" };

/** A new row is new; a change is signed, warn when the price goes up and ok when it comes down. */
export function change_mark(row: SheetRow): ChangeMark {
  if (row.change === "new") return { kind: "new" };
  const pct = price_change_pct(row);
  if (pct === null) return { kind: "none" };
  const sign = pct > 0 ? "+" : pct < 0 ? "−" : "";
  const tone: Tone = pct > 0 ? "warn" : pct < 0 ? "ok" : "neutral";
  return { kind: "pct", text: with_percent_sign(`${sign}${format_number(Math.abs(pct), 1)}`), tone };
}
