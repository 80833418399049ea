// Moving the active row: only rows that can act are landed on, and the ends wrap around.
import { is_actionable, row_identity, type MenuRow } from "./menu_rows";

export const NO_ROW = -1;

/** The next (+1) or previous (−1) actionable row; from no row, +1 starts at the top and −1 at the bottom. */
export function step_row(rows: readonly MenuRow[], active: number, direction: 1 | -1): number {
  const count = rows.length;
  const start = active < 0 || active >= count ? (direction > 0 ? -1 : count) : active;
  for (let moved = 1; moved <= count; moved++) {
    const index = (((start + direction * moved) % count) + count) % count;
    if (is_actionable(rows[index]!)) return index;
  }
  return NO_ROW;
}

export function first_row(rows: readonly MenuRow[]): number {
  return rows.findIndex(is_actionable);
}

export function last_row(rows: readonly MenuRow[]): number {
  for (let index = rows.length - 1; index >= 0; index--) if (is_actionable(rows[index]!)) return index;
  return NO_ROW;
}

/**
 * The active row once the rows changed: the row with the same identity, else the same index cut to
 * the last row, so the highlight does not jump away under the pointer or the keyboard.
 */
export function carry_active(before: readonly MenuRow[], active: number, after: readonly MenuRow[]): number {
  if (active < 0 || after.length === 0) return NO_ROW;
  const previous = before[active];
  const found = previous ? after.findIndex((row) => row_identity(row) === row_identity(previous)) : -1;
  return found >= 0 ? found : Math.min(active, after.length - 1);
}
