// Moving the active row of the panel: only rows that can act are landed on, and the ends wrap around.
import { first_index, last_index, NO_ITEM, step_index } from "../lib/list_cursor";
import { is_actionable, row_identity, type MenuRow } from "./menu_rows";

export const NO_ROW = NO_ITEM;

/** The next (+1) or previous (−1) actionable row; from no row, +1 starts at the top and −1 at the bottom. */
export function step_row(rows: readonly MenuRow[], active: number, direction: 1 | -1): number {
  return step_index(rows, is_actionable, active, direction);
}

export function first_row(rows: readonly MenuRow[]): number {
  return first_index(rows, is_actionable);
}

export function last_row(rows: readonly MenuRow[]): number {
  return last_index(rows, is_actionable);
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
