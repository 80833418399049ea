// The one keyboard cursor of every menu: it lands only on items that can take it and wraps around
// at the ends. The in-page menus and the tray's menu panel each say which of their items can.

/** No item: the cursor before the first move, or a list with nothing to land on. */
export const NO_ITEM = -1;

/**
 * The next (+1) or previous (−1) item that can take the cursor, walking from `from` and wrapping
 * around; from outside the list, +1 starts at the top and −1 at the bottom.
 */
export function step_index<T>(items: readonly T[], can_take: (item: T) => boolean, from: number, direction: 1 | -1): number {
  const count = items.length;
  const start = from < 0 || from >= count ? (direction > 0 ? -1 : count) : from;
  for (let moved = 1; moved <= count; moved++) {
    const index = (((start + direction * moved) % count) + count) % count;
    if (can_take(items[index]!)) return index;
  }
  return NO_ITEM;
}

export function first_index<T>(items: readonly T[], can_take: (item: T) => boolean): number {
  return step_index(items, can_take, NO_ITEM, 1);
}

export function last_index<T>(items: readonly T[], can_take: (item: T) => boolean): number {
  return step_index(items, can_take, NO_ITEM, -1);
}
