// The catalogue tab as a Markdown file: each item's state per store and the price gaps between them.
import type { CatalogDiff } from "../lib/store_data/catalog";
import { markdown_table } from "./markdown";

export interface CatalogReportData extends CatalogDiff {
  readonly rows?: readonly { id: string; store: string; level: string; msg: string; code?: string | null }[] | null;
  readonly parity?:
    | readonly { id: string; region?: string | null; currency?: string | null; apple?: number | null; play?: number | null; diffPct?: number | null }[]
    | null;
  readonly errors?: number | null;
}

const store_name = (store: string) => (store === "apple" ? "App Store" : "Google Play");

export function catalog_report(name: string, data: CatalogReportData): string {
  const rows = data.rows ?? [];
  const errors = data.errors ?? rows.filter((row) => row.level === "error").length;
  return [
    `# ${name}: catalog parity`,
    "",
    `${errors} error(s)`,
    "",
    "## Items",
    "",
    markdown_table(
      ["item", "store", "level", "code", "note"],
      rows.map((row) => [row.id, store_name(row.store), row.level, row.code, row.msg]),
    ),
    "## Price gaps between the stores",
    "",
    markdown_table(
      ["item", "region", "currency", "App Store", "Google Play", "difference"],
      (data.parity ?? []).map((gap) => [
        gap.id,
        gap.region,
        gap.currency,
        gap.apple,
        gap.play,
        typeof gap.diffPct === "number" ? `${gap.diffPct.toFixed(1)} %` : "",
      ]),
    ),
  ].join("\n");
}
