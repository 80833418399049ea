// What the ASO card shows of the audit: three tiles, the best-ranked keywords' lines and the tone
// of each rank move.
import { count } from "../../../lib/answer_shape";
import type { Tone } from "../../../lib/tone";
import { is_rank } from "./chart_axes";
import type { AsoAudit, RankRow } from "./growth_data";

const count_of = (value: unknown) => count(value) ?? 0;

export interface KeywordFieldTile {
  kind: "errors" | "warnings";
  count: number;
  tone: Tone;
}

export function keyword_field_tile(audit: AsoAudit): KeywordFieldTile {
  const errors = count_of(audit.keywordField?.errors);
  const warnings = count_of(audit.keywordField?.warnings);
  if (errors > 0) return { kind: "errors", count: errors, tone: "bad" };
  return { kind: "warnings", count: warnings, tone: warnings > 0 ? "warn" : "ok" };
}

/** Ranked rows and all rows once a rank snapshot exists, else null. */
export function ranked_count(audit: AsoAudit): { ranked: number; all: number } | null {
  const ranks = audit.ranks;
  if (!ranks || count_of(ranks.snapshots) === 0) return null;
  const rows = ranks.rows ?? [];
  return { ranked: rows.filter((row) => is_rank(row.rank)).length, all: rows.length };
}

/** The words top apps use that the keyword field misses, once a competitor snapshot exists. */
export function coverage_gaps(audit: AsoAudit): number | null {
  const competitors = audit.competitors;
  if (!competitors?.date) return null;
  return (competitors.gaps ?? []).reduce((total, entry) => total + count_of(entry.gaps), 0);
}

// Sorting puts an unranked keyword behind every ranked one.
const UNRANKED = 999;
const CHART_LINES = 3;

export interface RankLine {
  keyword: string;
  storefront: string;
  ranks: (number | null)[];
}

/** The three best-ranked keywords with their ranks per snapshot date; none without a trend to draw. */
export function rank_lines(audit: AsoAudit): RankLine[] {
  const ranks = audit.ranks;
  const rows = ranks?.rows ?? [];
  if ((ranks?.dates?.length ?? 0) < 2 || !rows.some((row) => is_rank(row.rank))) return [];
  const best = [...rows].sort((a, b) => (is_rank(a.rank) ? a.rank : UNRANKED) - (is_rank(b.rank) ? b.rank : UNRANKED)).slice(0, CHART_LINES);
  return best.map((row) => {
    const series = (ranks?.series ?? []).find((entry) => entry.keyword === row.keyword && entry.storefront === row.storefront);
    return { keyword: row.keyword, storefront: row.storefront, ranks: (series?.ranks ?? []).map((rank) => (is_rank(rank) ? rank : null)) };
  });
}

export function rank_move_tone(arrow: string | null | undefined): Tone {
  switch (arrow) {
    case "↑":
    case "new":
      return "ok";
    case "↓":
      return "warn";
    case "lost":
      return "bad";
    default:
      return "neutral";
  }
}

/** The arrow alone, or the arrow with the signed change when the row has one. */
export function rank_move_text(row: Pick<RankRow, "arrow" | "change">): string {
  const arrow = row.arrow ?? "";
  if (typeof row.change !== "number" || !Number.isSafeInteger(row.change)) return arrow;
  const signed = row.change > 0 ? `+${row.change}` : String(row.change);
  return arrow ? `${arrow} ${signed}` : signed;
}
