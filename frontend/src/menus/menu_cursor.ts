// Where the cursor of a menu goes on a key: only focusable items take it, and the ends wrap around.
import { first_index, last_index, NO_ITEM, step_index } from "../lib/list_cursor";
import { is_focusable, type NormalMenu } from "./menu_entry";

export const TYPE_AHEAD_RESET_MS = 700;

export type Cursor = number | null;

const cursor_of = (index: number): Cursor => (index === NO_ITEM ? null : index);

export function first_focusable(menu: NormalMenu): Cursor {
  return cursor_of(first_index(menu, is_focusable));
}

export function last_focusable(menu: NormalMenu): Cursor {
  return cursor_of(last_index(menu, is_focusable));
}

/** The next (1) or previous (-1) focusable item; from no cursor, down takes the first and up the last. */
export function step_cursor(menu: NormalMenu, cursor: Cursor, direction: 1 | -1): Cursor {
  // From an item that cannot take the cursor, a move starts over at the end it goes from.
  const from = cursor !== null && is_focusable(menu[cursor]) ? cursor : NO_ITEM;
  return cursor_of(step_index(menu, is_focusable, from, direction));
}

export interface TypeAhead {
  text: string;
  at: number;
}

/** The typed text after one more character: a pause longer than the reset starts it anew. */
export function type_ahead_text(previous: TypeAhead | null, char: string, now: number): TypeAhead {
  const continues = previous !== null && now - previous.at <= TYPE_AHEAD_RESET_MS;
  return { text: (continues ? previous.text : "") + char, at: now };
}

/**
 * The focusable item whose label starts with `text` (case ignored). A single character looks from
 * the item after the cursor, so repeating it walks through the items of that letter; a longer text
 * looks from the cursor itself, so the item already found stays while it still matches.
 */
export function type_ahead_match(menu: NormalMenu, cursor: Cursor, text: string): Cursor {
  if (menu.length === 0 || text === "") return null;
  const wanted = text.toLowerCase();
  const start = cursor === null ? 0 : text.length === 1 ? cursor + 1 : cursor;
  for (let step = 0; step < menu.length; step++) {
    const index = (start + step) % menu.length;
    const entry = menu[index];
    if (is_focusable(entry) && entry.label.toLowerCase().startsWith(wanted)) return index;
  }
  return null;
}
