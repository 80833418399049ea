// Lists from the tool are drawn a screenful at a time: an answer of thousands of rows must not stall
// the page while it lays them out. The rest is counted, not drawn.
import { page_text } from "../texts/page_text";

/** Rows a list of tool data draws at most. */
export const DRAWN_ROWS = 300;

export function drawn_rows<T>(rows: readonly T[], limit = DRAWN_ROWS): readonly T[] {
  return rows.length > limit ? rows.slice(0, limit) : rows;
}

/** The line under a list cut by `drawn_rows`: how many rows were left out. */
export function MoreRows({ total, limit = DRAWN_ROWS }: { total: number; limit?: number }) {
  if (total <= limit) return null;
  return <p class="more-rows muted">{page_text("kpi.more", { count: total - limit })}</p>;
}
