// The attention items of all shown apps in the order to work through them.
import type { AttentionItem } from "../../lib/attention";
import type { PortfolioRow } from "./portfolio_row";

const TONE_ORDER: Readonly<Record<string, number>> = { bad: 0, warn: 1 };
const rank = (item: AttentionItem) => TONE_ORDER[item.tone] ?? 2;

/** Blockers, then warnings, then the rest; each app's own order kept within a tone. */
export function fix_first(rows: readonly PortfolioRow[]): AttentionItem[] {
  return rows.flatMap((row) => row.att).sort((a, b) => rank(a) - rank(b));
}
