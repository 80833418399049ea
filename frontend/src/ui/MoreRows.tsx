// Lists from the tool are drawn a screenful at a time: an answer of thousands of rows must not stall
// the page while it lays them out. The rest is counted, not drawn.
import type { ComponentChildren } from "preact";
import { page_text } from "../texts/page_text";

/** Rows a list of tool data draws at most. */
export const DRAWN_ROWS = 300;

export function drawn_rows<T>(rows: readonly T[], limit = DRAWN_ROWS): readonly T[] {
  return rows.length > limit ? rows.slice(0, limit) : rows;
}

/**
 * Lists drawn one under another share one screenful: each, in order, draws at most what the lists
 * above it left of `limit`. The rows each list may draw.
 */
export function shared_rows<const C extends readonly number[]>(counts: C, limit = DRAWN_ROWS): { -readonly [K in keyof C]: number } {
  let left = limit;
  return counts.map((count) => {
    const drawn = Math.max(0, Math.min(count, left));
    left -= drawn;
    return drawn;
  }) as { -readonly [K in keyof C]: number };
}

/** The line under a list cut by `drawn_rows`: how many rows were left out. */
export function MoreRows({ total, limit = DRAWN_ROWS }: { total: number; limit?: number }) {
  if (total <= limit) return null;
  return <p class="more-rows muted">{page_text("kpi.more", { count: total - limit })}</p>;
}

/**
 * A list cut to its share of rows, with the line that counts the rest. A list left without a share
 * draws no list element at all: an empty one would stand as a gap above its count.
 */
export function CutList({ class: name, rows, total, limit = DRAWN_ROWS }: { class: string; rows: ComponentChildren[]; total: number; limit?: number }) {
  return (
    <>
      {rows.length > 0 && <ul class={name}>{rows}</ul>}
      <MoreRows total={total} limit={limit} />
    </>
  );
}
